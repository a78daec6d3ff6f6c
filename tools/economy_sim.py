"""A simulated player for the tables of make_tables.py, and the pacing report of docs/balance.md.

The player taps about twice a second and catches 90 % of what reaches the zone (the rest are fails,
which still pay the plain coin value), never taps a bomb or a poison bottle, uses every learnt buff
as soon as it is ready, collects every home-map building when it is ready, and spends greedily on
whatever upgrade pays itself back soonest. A boss is challenged as soon as 60 taps (30 s at two taps a
second) of coin power beat its hit points and the ticket is affordable within ten minutes of income.
Income is computed as a rate (the averages of fever, boosters, cats and buff uptimes), and the clock
jumps from one purchase to the next.
"""

import math
import random

HIT = 0.9              # share of targets caught
CAT_COINS = 100        # coin powers a caught cat throws (30 s on stage, about a third of it jumping)
BOSS_TAPS = 60         # taps in a 30 s battle
BOSS_SAVE_LIMIT = 600  # seconds of income the player will save up for a boss ticket
BOSS_HP = [0, 10000, 20000, 30000, 40000, 50000]  # fields 1 to 6 (field 1 starts cleared)


class Player:
    def __init__(self, t, buildings=None, rebirths=0, coins=0, bonus=2):
        self.t = t
        self.bonus = bonus  # catch multiplier of the worn costume
        self.time = 0.0
        self.coins = float(coins)
        self.rubies = 0.0
        self.hero = 1
        self.allies = [0] * t.ALLY_COUNT
        self.buffs = {2: 0, 3: 0, 4: 0, 5: 0}
        self.cleared = 1
        self.field = 1
        self.buildings = dict(buildings or {})
        self.rebirths = rebirths
        self.milestones = {}
        self.level_times = [0.0, 0.0]  # play time at which each hero level was reached

    # ------------------------------------------------------------ derived values

    def b(self, bid):
        return self.buildings.get(bid, 0)

    def coin_power(self):
        return self.t.hero_power(self.hero) + 20 * self.b(9)

    def buff(self, sid, level=None):
        """(uptime, power) of a buff at a level."""
        level = self.buffs[sid] if level is None else level
        if level <= 0:
            return 0.0, 0
        _, _, _, power, time, cool = self.t.BUFFS[sid]
        extra = {2: 8, 3: 6, 4: 7, 5: 10}[sid]
        duration = time(level) + 20 * self.b(extra)
        return min(1.0, duration / cool(level)), power(level)

    def income(self, hero=None, allies=None, buffs=None):
        """Coins per second, and rubies per second."""
        saved = (self.hero, self.allies, self.buffs)
        if hero is not None:
            self.hero = hero
        if allies is not None:
            self.allies = allies
        if buffs is not None:
            self.buffs = buffs
        try:
            return self._income()
        finally:
            self.hero, self.allies, self.buffs = saved

    def _income(self):
        t = self.t
        w = t.FIELD_WEIGHTS[self.field - 1]
        total = sum(w)
        coin_value = sum(w[k] * t.COIN_SIZE[k] for k in range(4)) / total
        p_cat, p_booster = w[6] / total, w[5] / total
        speed_up, speed_power = self.buff(4)
        zone_up, _ = self.buff(3)
        auto_up, _ = self.buff(2)
        bonus_up, bonus_power = self.buff(5)
        hit = HIT + (1 - HIT) * max(zone_up, auto_up) * 0.7
        speed = (t.FIELD_SPEED[self.field - 1] + 3 * self.b(2)) * (1 + speed_up * speed_power / 100)
        rate = speed / 100
        booster_share = min(1.0, rate * p_booster * hit * 5)
        # fever: fills from catches, drains 5/s, then lasts 10 s at 1.5 x speed
        fill = rate * hit * (10 + self.b(1)) - 5 - rate * (1 - HIT) * 20
        fever_share = 10 / (10 + 100 / fill) if fill > 0 else 0.0
        rate *= (1 + 0.5 * booster_share) * (1 + 0.5 * fever_share)
        bonus = self.bonus * ((1 - bonus_up) + bonus_up * bonus_power)
        power = self.coin_power()
        belt = rate * power * (coin_value * (hit * bonus + (1 - hit)) + p_cat * hit * CAT_COINS)
        allies = sum(t.ally_power(i, lv) / t.ALLY_COOL[i] for i, lv in enumerate(self.allies) if lv > 0)
        cut = self.b(11)
        homes = sum(t.BUILD_POWER[bid - 1] * lv / (t.BUILD_COOL[bid - 1] - math.ceil(cut * 0.01 * t.BUILD_COOL[bid - 1]))
                    for bid, lv in self.buildings.items() if lv > 0)
        rubies = rate * w[4] / total * hit
        return belt + allies + homes, rubies

    # ------------------------------------------------------------ choices

    def options(self):
        """(cost, gain in coins per second, apply) for every purchase open now."""
        t = self.t
        base, _ = self.income()
        out = []
        if self.hero < t.HERO_TOP:
            gain = self.income(hero=self.hero + 1)[0] - base
            out.append((t.hero_cost(self.hero), gain, ("hero",)))
        for i, lv in enumerate(self.allies):
            if i >= 10 and self.cleared < i - 8:
                continue  # allies 11 to 15 wait for the bosses of fields 2 to 6
            if lv < t.ALLY_TOP:
                allies = list(self.allies)
                allies[i] += 1
                gain = self.income(allies=allies)[0] - base
                out.append((t.ally_cost(i, lv), gain, ("ally", i)))
        for sid, lv in self.buffs.items():
            if lv < t.BUFF_TOP and self.hero >= t.buff_lock(sid, lv):
                buffs = dict(self.buffs)
                buffs[sid] += 1
                gain = self.income(buffs=buffs)[0] - base
                out.append((t.BUFF_COST_FACTOR * t.hero_cost(t.buff_lock(sid, lv)), gain, ("buff", sid)))
        return out

    def boss_ready(self):
        if self.cleared >= 6:
            return None
        fid = self.cleared + 1
        hp = BOSS_HP[fid - 1] + 1000 * min(self.rebirths, 50)
        if self.coin_power() * BOSS_TAPS >= hp:
            return fid
        return None

    def spend(self, cost, what):
        self.wait_for(cost)
        self.coins -= cost
        kind = what[0]
        if kind == "hero":
            self.hero += 1
            self.level_times.append(self.time)
            for lv in (10, 50, 100, 150, 200):
                if self.hero == lv:
                    self.mark(f"hero level {lv}")
        elif kind == "ally":
            if self.allies[what[1]] == 0:
                self.mark(f"ally {what[1] + 1} hired")
            self.allies[what[1]] += 1
        elif kind == "buff":
            if self.buffs[what[1]] == 0:
                self.mark(f"skill {what[1]} learnt")
            self.buffs[what[1]] += 1
        elif kind == "boss":
            self.cleared = what[1]
            old = self.field
            self.field = what[1]
            if self.income()[0] < self.income_on(old):
                self.field = old
            self.mark(f"field {what[1]} boss beaten")

    def income_on(self, field):
        saved = self.field
        self.field = field
        try:
            return self.income()[0]
        finally:
            self.field = saved

    def wait_for(self, cost):
        if self.coins >= cost:
            return
        rate, rubies = self.income()
        dt = (cost - self.coins) / rate
        self.time += dt
        self.coins = cost
        self.rubies += rubies * dt

    def mark(self, name):
        self.milestones.setdefault(name, self.time)

    def step(self):
        """One purchase; False when nothing is left to buy."""
        rate, _ = self.income()
        fid = self.boss_ready()
        if fid is not None:
            price = self.t.FIELD_PRICE[fid - 1]
            if (price - self.coins) / rate <= BOSS_SAVE_LIMIT:
                self.spend(price, ("boss", fid))
                return True
        options = [o for o in self.options() if o[1] > 0]
        if not options:
            return False
        cost, _, what = min(options, key=lambda o: o[0] / o[1] + max(0.0, o[0] - self.coins) / rate)
        self.spend(cost, what)
        return True

    def run_until(self, seconds=None, hero=None):
        while self.step():
            if seconds is not None and self.time >= seconds:
                break
            if hero is not None and self.hero >= hero:
                break
        return self

    # ------------------------------------------------------------ rebirth

    def rebirth_points(self):
        t = self.t
        skill_rows = {s: t.skill_rows(s) for s in range(1, 6)}
        skill_max = sum(r[1] for s in skill_rows for r in skill_rows[s][:-1])
        skill_now = sum(r[1] for r in skill_rows[1][: self.hero + 1])
        for sid, lv in self.buffs.items():
            if lv > 0:
                skill_now += sum(r[1] for r in skill_rows[sid][: lv + 1])
        ally_max = sum(r[1] for i in range(t.ALLY_COUNT) for r in t.ally_rows(i)[:-1])
        ally_now = sum(r[1] for i, lv in enumerate(self.allies) if lv > 0 for r in t.ally_rows(i)[: lv + 1])
        a = min(1.0, ally_now / ally_max)
        s = min(1.0, skill_now / skill_max)
        return math.ceil(100 * a) + math.ceil(1 + 99 * s)


def buy_buildings(t, contracts, buildings, rng):
    """Spends contracts on building draws; returns the contracts left."""
    weights = t.BUILD_PICK + [t.BUILD_PICK[10]] * 5
    while True:
        price = 2 * sum(buildings.values()) + 2
        if contracts < price:
            return contracts
        open_ids = [bid for bid in range(1, 17) if buildings.get(bid, 0) < 10]
        if not open_ids:
            return contracts
        bid = rng.choices(open_ids, [weights[b - 1] for b in open_ids])[0]
        contracts -= price
        buildings[bid] = buildings.get(bid, 0) + 1


def fmt(seconds):
    if seconds is None:
        return "-"
    if seconds < 120:
        return f"{seconds:.0f} s"
    if seconds < 3600:
        return f"{seconds / 60:.0f} min"
    return f"{seconds / 3600:.1f} h"


def level_at(level_times, seconds):
    """Hero level reached by `seconds` of play."""
    level = 1
    while level + 1 < len(level_times) and level_times[level + 1] <= seconds:
        level += 1
    return level


def spend_contracts(t, contracts, rng):
    """What a player does with the first rebirth's contracts: the x3 costume if it is affordable
    (the cheapest lasting multiplier), then building draws. Returns (bonus, buildings)."""
    bonus = 2
    for costume, multiplier in ((8, 4), (4, 3)):
        kind, price = t.COSTUMES[costume]
        if kind == "CONTRACT" and contracts >= price:
            contracts -= price
            bonus = multiplier
            break
    buildings = {}
    buy_buildings(t, contracts, buildings, rng)
    return bonus, buildings


def report(t, seeds=20):
    fresh = Player(t).run_until(hero=t.HERO_TOP)
    print("\nFirst run without rebirth, active play time to each milestone:\n")
    print("| milestone | play time |")
    print("|---|---|")
    for name, when in sorted(fresh.milestones.items(), key=lambda kv: kv[1]):
        print(f"| {name} | {fmt(when)} |")
    for hours in (1, 5):
        p = Player(t).run_until(seconds=hours * 3600)
        print(f"| rubies caught in the first {hours} h | {p.rubies:.0f} |")

    print(f"\nFirst rebirth after T hours of play (building draws averaged over {seeds} seeds):\n")
    print("| T | hero level | contracts | spent on | level regained after | ahead of not rebirthing after |")
    print("|---|---|---|---|---|---|")
    for hours in (2, 3, 4, 5, 6):
        T = hours * 3600
        before = Player(t).run_until(seconds=T)
        points = before.rebirth_points()
        back, ahead, levels, bonus = [], [], [], 2
        for seed in range(seeds):
            bonus, buildings = spend_contracts(t, points, random.Random(seed))
            levels.append(sum(buildings.values()))
            reborn = Player(t, buildings, rebirths=1, coins=10000 * buildings.get(5, 0), bonus=bonus)
            reborn.run_until(hero=t.HERO_TOP)
            back.append(reborn.level_times[min(before.hero, len(reborn.level_times) - 1)])
            catch = None
            for extra in range(600, 40 * 3600, 600):
                if level_at(reborn.level_times, extra) >= level_at(fresh.level_times, T + extra):
                    catch = extra
                    break
            ahead.append(catch)
        caught = [a for a in ahead if a is not None]
        costume = {3: "costume 4 (x3) and ", 4: "costume 8 (x4) and "}.get(bonus, "")
        spent = costume + f"{sum(levels) / len(levels):.1f} building levels"
        print(f"| {hours} h | {before.hero} | {points} | {spent} | {fmt(sum(back) / len(back))} | "
              f"{fmt(sum(caught) / len(caught)) if caught else 'never'} ({len(caught)}/{seeds} draws) |")
