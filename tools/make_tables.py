#!/usr/bin/env python3
"""Writes the game's item and balance tables under resources/CSV.

Usage: tools/make_tables.py [--out RESOURCES_DIR] [--check]

Every number of the shipped tables comes from the curves below; edit them here, never the CSV
files, then measure the pacing with tools/bot_balance.py. docs/balance.md explains the curves.
"""

import argparse
import csv
import io
import math
import os
import sys

# ---------------------------------------------------------------- hero (skill 1)

HERO_TOP = 200
HERO_BUDGET = 600_000_000  # all hero levels together (the record sums skill prices in 32 bits)
WALL_LEVEL = 85  # coin power grows fast up to here (bosses), slowly after (the rebirth wall)


def hero_power(level):
    """Coin power of a catch at this hero level: 60 taps of it beat the field 2 boss from level
    31 and the field 6 boss from level 84; past the wall each level adds only a little."""
    if level <= 0:
        return 0
    if level <= WALL_LEVEL:
        return max(1, round(0.7 * level ** 1.6))
    return hero_power(WALL_LEVEL) + 6 * (level - WALL_LEVEL)


def hero_pace(level):
    """The play time in seconds, of the economy's own measure, that a level's price is made of;
    the simulated players turn it into real play time (docs/balance.md)."""
    return 45 * level * math.exp(0.020 * level)


PACE_LEVEL = WALL_LEVEL  # levels up to here follow the play-time target
HERO_SHARE = 1.4  # coins per unit of coin power per second of paced time that a level costs


def _paced_cost(level):
    return HERO_SHARE * hero_power(level) * (hero_pace(level + 1) - hero_pace(level))


def _late_growth():
    """Growth per level past PACE_LEVEL that spends exactly the rest of HERO_BUDGET."""
    paced = sum(_paced_cost(l) for l in range(1, PACE_LEVEL + 1))
    rest = HERO_BUDGET - paced
    base = _paced_cost(PACE_LEVEL)
    lo, hi = 1.0, 1.2
    for _ in range(60):
        mid = (lo + hi) / 2
        total = sum(base * mid ** (l - PACE_LEVEL) for l in range(PACE_LEVEL + 1, HERO_TOP + 1))
        lo, hi = (mid, hi) if total < rest else (lo, mid)
    return lo


HERO_LATE_GROWTH = _late_growth()


def hero_cost(level):
    """Coins from `level` to `level + 1`."""
    if level <= PACE_LEVEL:
        return max(1, round(_paced_cost(level)))
    return round(_paced_cost(PACE_LEVEL) * HERO_LATE_GROWTH ** (level - PACE_LEVEL))


# ---------------------------------------------------------------- skills 2 to 5 (timed buffs)

BUFF_TOP = 20
# id: (name, hero level to learn, hero levels between level locks,
#      power(level), seconds it lasts(level), cool time(level))
BUFFS = {
    2: ("auto", 8, 6, lambda l: 0, lambda l: 20 + 4 * l, lambda l: 600 - 10 * l),
    3: ("zone", 12, 6, lambda l: 20 + 5 * l, lambda l: 25 + 3 * l, lambda l: 300 - 5 * l),
    4: ("speed", 16, 6, lambda l: 10 + 2 * l, lambda l: 20 + 3 * l, lambda l: 360 - 6 * l),
    5: ("bonus", 22, 7, lambda l: 2 + l // 5, lambda l: 10 + 2 * l, lambda l: 900 - 15 * l),
}
BUFF_COST_FACTOR = 0.5  # a buff level costs half a hero level at its lock level


def buff_lock(skill_id, level):
    """Hero level needed before the skill goes from `level` to the next."""
    _, learn, step, *_ = BUFFS[skill_id]
    return learn + step * level


REBIRTH_LOCK = 100  # hero level at which the rebirth button opens

# ---------------------------------------------------------------- allies

ALLY_TOP = 30
ALLY_COUNT = 15
ALLY_COOL = [3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 24, 28, 32]
# Allies 1 to 10 can be hired from the start, each 2.25 times the price of the one before;
# allies 11 to 15 are unlocked by the bosses of fields 2 to 6 and cost only 1.6 times the one
# before, so a boss win makes its ally affordable at once.
ALLY_HIRE = [round(30 * 2.25 ** i) for i in range(10)] + [round(30 * 2.25 ** 9 * 1.6 ** i) for i in range(1, 6)]
ALLY_COST_GROWTH = 1.08
# payback of a hire in seconds of the ally's own income
ALLY_PAYBACK = [50 * 1.65 ** i for i in range(10)] + [5000, 5500, 6000, 6500, 7000]


def ally_cost(i, level):
    """Coins from `level` to `level + 1` for ally i (0-based); level 0 is the hire price."""
    return round(ALLY_HIRE[i] * ALLY_COST_GROWTH ** level)


def ally_power(i, level):
    """Coins per payout at `level` (income per second times the cool time)."""
    if level <= 0:
        return 0
    per_second_at_1 = ALLY_HIRE[i] / ALLY_PAYBACK[i]
    per_second = per_second_at_1 * level
    return max(1, round(per_second * ALLY_COOL[i]))


# ---------------------------------------------------------------- fields

FIELD_SPEED = [100, 120, 140, 160, 180, 200]
FIELD_PRICE = [0, 250000, 400000, 1200000, 3000000, 6000000]
# Coin, Coin2, Coin3, Coin4, Ruby, Booster, Cat, Bomb, Poison (out of 200)
FIELD_WEIGHTS = [
    [145, 28, 10, 2, 1, 6, 2, 4, 2],
    [127, 34, 14, 4, 1, 6, 2, 7, 5],
    [111, 38, 18, 6, 1, 6, 2, 10, 8],
    [96, 41, 22, 8, 1, 6, 2, 13, 11],
    [81, 44, 26, 11, 1, 6, 2, 15, 14],
    [67, 46, 30, 14, 1, 6, 2, 17, 17],
]
COIN_SIZE = [1, 3, 5, 10]

# ---------------------------------------------------------------- buildings

BUILD_POWER = [5000, 6000, 8000, 10000, 12000, 15000, 18000, 20000, 25000, 30000, 40000,
               100000, 200000, 350000, 600000, 1000000]
BUILD_COOL = [600, 600, 900, 900, 1200, 1200, 1500, 1500, 1800, 1800, 2400,
              1800, 2700, 3600, 5400, 7200]
# draw weights of buildings 1 to 11; 12 to 16 share the weight of building 11
BUILD_PICK = [10, 8, 8, 6, 10, 6, 6, 6, 12, 6, 6]

# ---------------------------------------------------------------- costumes

# id: (price kind, price)
COSTUMES = {
    1: ("COIN", 200000),
    2: ("COIN", 3000000),
    3: ("RUBY", 150),
    4: ("CONTRACT", 3),
    5: ("RUBY", 250),
    6: ("CONTRACT", 12),
    7: ("RUBY", 100),
    8: ("CONTRACT", 6),
    9: ("CONTRACT", 20),
    10: ("CONTRACT", 60),
}

# ---------------------------------------------------------------- store

# tier: (rubies, bonus percent, KRW, USD, JPY, CNY, THB)
STORE = [
    (100, 0, "₩1,200", "$0.99", "¥120", "¥6", "฿35"),
    (550, 10, "₩5,900", "$4.99", "¥600", "¥30", "฿179"),
    (1200, 20, "₩12,000", "$9.99", "¥1,200", "¥68", "฿349"),
    (2500, 25, "₩25,000", "$19.99", "¥2,400", "¥128", "฿699"),
    (6500, 30, "₩59,000", "$49.99", "¥6,000", "¥328", "฿1,700"),
]


# ================================================================ tables

def skill_rows(skill_id):
    if skill_id == 1:
        rows = [[0, 0, 0, 0, 0, 0]]
        for level in range(1, HERO_TOP + 1):
            rows.append([level, hero_cost(level), hero_power(level), 0, 0, 0])
        rows.append([HERO_TOP + 1, -1, hero_power(HERO_TOP), 0, 0, 0])
        return rows
    if skill_id == 6:
        # Never levelled: the level-up of level 0 is the rebirth button (free, cost hidden).
        return [[0, 0, 0, 0, 0, REBIRTH_LOCK], [1, 0, 0, 0, 0, REBIRTH_LOCK], [2, -1, 0, 0, 0, REBIRTH_LOCK]]
    _, _, _, power, time, cool = BUFFS[skill_id]
    rows = []
    for level in range(0, BUFF_TOP + 1):
        lock = buff_lock(skill_id, level)
        cost = round(BUFF_COST_FACTOR * hero_cost(lock))
        if level == 0:
            rows.append([0, cost, 0, 0, 0, lock])
        else:
            rows.append([level, cost, power(level), time(level), cool(level), lock])
    top = rows[-1]
    rows.append([BUFF_TOP + 1, -1, top[2], top[3], top[4], top[5]])
    return rows


def ally_rows(i):
    rows = []
    for level in range(0, ALLY_TOP + 1):
        rows.append([level, ally_cost(i, level), ally_power(i, level), ALLY_COOL[i]])
    rows.append([ALLY_TOP + 1, -1, ally_power(i, ALLY_TOP), ALLY_COOL[i]])
    return rows


def map_rows():
    rows = []
    for fid, w in enumerate(FIELD_WEIGHTS, start=1):
        rows.append([fid] + w + [sum(w)])
    return rows


def build_pick_rows():
    total = sum(BUILD_PICK) + 5 * BUILD_PICK[10]
    return [[1] + BUILD_PICK + [total]]


def costume_rows():
    rows = []
    for cid, (kind, price) in COSTUMES.items():
        rows.append([cid, cid, kind, price, f"icon_costume{cid:02d}", f"costume{cid:02d}",
                     f"Name_Costume{cid}", f"Name_Costume{cid}_Detail"])
    return rows


def field_rows():
    rows = []
    for fid in range(1, 7):
        rows.append([fid, fid, FIELD_SPEED[fid - 1], "COIN", FIELD_PRICE[fid - 1],
                     f"icon_map{fid:02d}", f"icon_map{fid:02d}_lock", f"Name_Map{fid}", f"Name_Map{fid}_Detail"])
    return rows


def build_rows():
    rows = []
    for bid in range(1, 17):
        rows.append([bid, BUILD_POWER[bid - 1], BUILD_COOL[bid - 1], "CONTRACT", 1,
                     f"icon_build{bid:02d}", f"build{bid:02d}", f"Name_Build{bid}", f"Name_Build{bid}_Detail"])
    return rows


def store_rows():
    rows = []
    for tier, (count, bonus, krw, usd, jpy, cny, thb) in enumerate(STORE, start=1):
        sku = f"rusket.ruby.tier{tier}"
        rows.append([f"Tier{tier}", sku, sku, "Ruby", count, bonus, krw, usd, jpy, cny, thb])
    return rows


def tables():
    data = "CSV/Data/Rusket Table - "
    bal = "CSV/Balance/Rusket Balance3 - B_"
    out = {
        data + "Store": (["Name", "Android_ID", "iOS_ID", "Kind", "Count", "Bonus",
                          "KRW", "USD", "JPY", "CNY", "THB"], store_rows()),
        data + "Costume": (["ID", "Index", "Kind", "Price", "IconName", "SpriteName", "NameKey", "DetailKey"],
                           costume_rows()),
        data + "Field": (["ID", "ItemLevel", "RailSpeed", "PriceKind", "PriceValue", "IconName", "IconLockName",
                          "NameKey", "DetailKey"], field_rows()),
        data + "Build": (["ID", "CoinPower", "Cooltime", "PriceKind", "PriceValue", "IconName", "SpriteName",
                          "NameKey", "DetailKey"], build_rows()),
    }
    for i in range(ALLY_COUNT):
        out[bal + f"Ally{i + 1}"] = (["Level", "LevelCost", "Power", "Cooltime"], ally_rows(i))
    for s in range(1, 7):
        out[bal + f"Skill{s}"] = (["Level", "LevelCost", "Power", "Time", "Cooltime", "LevelLock"], skill_rows(s))
    out[bal + "Map"] = (["Level", "Coin", "Coin2", "Coin3", "Coin4", "Ruby", "Booster", "Cat", "Bomb", "Poison",
                         "Total"], map_rows())
    out[bal + "BuildPick"] = (["Level"] + [f"Build{n}" for n in range(1, 12)] + ["Total"], build_pick_rows())
    return out


def check(all_tables):
    """The limits the game's integer types put on the tables."""
    i32 = 2 ** 31 - 1
    bal = "CSV/Balance/Rusket Balance3 - B_"
    skill_total = sum(r[1] for s in range(1, 6) for r in all_tables[bal + f"Skill{s}"][1] if r[1] > 0)
    ally_total = sum(r[1] for i in range(ALLY_COUNT) for r in all_tables[bal + f"Ally{i + 1}"][1] if r[1] > 0)
    assert skill_total < i32, f"skill price total {skill_total} overflows 32 bits"
    assert ally_total < i32, f"ally price total {ally_total} overflows 32 bits"
    return skill_total, ally_total


def csv_text(header, rows):
    buf = io.StringIO()
    writer = csv.writer(buf, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(header)
    for row in rows:
        writer.writerow(row)
    return buf.getvalue()


def write(root, all_tables):
    for name, (header, rows) in all_tables.items():
        path = os.path.join(root, name + ".csv")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(csv_text(header, rows))


def stale(root, all_tables):
    """Names of the tables whose file under `root` differs from what the curves give."""
    out = []
    for name, (header, rows) in all_tables.items():
        try:
            with open(os.path.join(root, name + ".csv"), encoding="utf-8", newline="") as f:
                current = f.read()
        except OSError:
            current = None
        if current != csv_text(header, rows):
            out.append(name)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "resources"))
    parser.add_argument("--check", action="store_true", help="only verify that the files match the curves")
    args = parser.parse_args()
    all_tables = tables()
    skill_total, ally_total = check(all_tables)
    if args.check:
        differ = stale(args.out, all_tables)
        for name in differ:
            print(f"{name}.csv differs from tools/make_tables.py: edit the generator and rerun it")
        sys.exit(1 if differ else 0)
    write(args.out, all_tables)
    print(f"wrote {len(all_tables)} tables; skill price total {skill_total:,}, ally price total {ally_total:,}")


if __name__ == "__main__":
    main()
