#!/usr/bin/env python3
"""Writes resources/sprites.csv: the recipe of every sprite the game draws (format in
src/engine/art/SpriteRecipe.h). One palette and style for the whole game; families the game
numbers (allies, buildings, costumes, fields) are generated in loops. Edit this, not the CSV.

Usage: tools/make_sprites.py > resources/sprites.csv
       tools/make_sprites.py --check [FILE]   fails when FILE (resources/sprites.csv) differs
"""
import csv, io, os, sys

rows = []
def R(name, w, h, shape='', fill='', fill2='', accent='', outline='', ow='', radius='', shadow='', slice_='', emoji=''):
    rows.append([name, str(w), str(h), shape, fill, fill2, accent, outline, str(ow), str(radius), str(shadow), str(slice_), emoji])

BROWN = '#7b4a2a'; DARK = '#4e2e17'; CREAM = '#fff4dc'; PANEL = '#ffe6b3'
def badge(name, emoji, fill='#fff4dc', fill2='#ffd98a', size=96):
    R(name, size, size + 4, 'rect', fill, fill2, '', BROWN, 4, 22, 4, '', emoji + f'@0.5,0.5,0.78')
def plain(name, emoji, size):
    R(name, size, size, '', emoji=emoji)

# --- currencies and shop
def coin(name, size):
    R(name, size, size + max(2, size // 16), 'coin', '#ffe680', '#f5a300', '#c77a00', '#9a5a00', max(2, size // 18), '', max(2, size // 16), '', f'⭐@0.5,0.5,0.42')
coin('icon_coin_s', 40); coin('icon_coin', 64)
plain('icon_ruby', '💎', 48); plain('icon_contract', '📜', 48)
badge('pic_shop_coin', '💰'); badge('pic_shop_ruby', '💎', '#e9f6ff', '#a9dcff'); badge('pic_shop_reset', '🔄', '#eafbe6', '#b8e8a8')
# --- skills
badge('pic_hero', '🦸', '#fff1f1', '#ffc2b8')
for n, e in [('auto', '🤖'), ('sizeup', '🔍'), ('speedup', '⚡'), ('coinup', '🤑'), ('revive', '💖'), ('thiefstop', '🚓')]:
    badge('pic_skill_' + n, e, '#eef4ff', '#b9cdfb')
# --- allies: list icons and field characters
# As each ally talks: Otto the robot, Captain Gull the seabird, Boo the ghost, Farmer Hay, Jungle Jo
# the monkey and Pip the penguin from the North Pole.
allies = ['👷', '🐻', '🐼', '🐨', '🦊', '🐯', '🦁', '🤖', '🐸', '🐰', '🐦', '👻', '🧑‍🌾', '🐵', '🐧']
for i, e in enumerate(allies, 1):
    badge(f'pic_staff{i:03d}', e, '#fff7e6', '#ffe0a3')
    R(f'character_staff_{i:03d}', 96, 104, '', emoji=f'{e}@0.5,0.52,0.92')
R('character_hero', 112, 120, '', emoji='🦸@0.5,0.52,0.92')
# The five bosses as their names say: Captain Crab, Count Phantom, King Scarecrow (a crowned pumpkin
# head), Chief Gorilla and Yeti the Great.
bosses = ['🦀@0.5,0.5,0.8', '🧛@0.5,0.5,0.8', '🎃@0.5,0.56,0.68;👑@0.5,0.16,0.3', '🦍@0.5,0.5,0.8',
          '🧌@0.5,0.5,0.8']
for i, e in enumerate(bosses, 1):
    R(f'character_boss_{i:03d}', 240, 240, 'glow', '#ff5a4a80', emoji=e)
# --- costumes
# Each costume as its name says: firefighter, mage, pirate flag and astronaut are joined sequences.
costumes = ['🤠', '😺', '👮', '🤵', '🧑‍🚒', '🧙‍♀️', '😴', '🏴‍☠️', '🧑‍🚀', '👑']
for i, e in enumerate(costumes, 1):
    badge(f'icon_costume{i:02d}', e, '#fdf0ff', '#e7c4f7')
    R(f'costume{i:02d}', 112, 120, '', emoji=f'{e}@0.5,0.52,0.92')
# --- buildings
# Each building: its picture and a small sign of what it does (names in the localisation).
builds = [('🎪', '🎉'), ('🏭', '⚙'), ('🏠', '🔍'), ('⛰', '💎'), ('🏦', '💰'), ('🗼', '⏱'), ('🏡', '🌀'),
          ('🏭', '🤖'), ('🏟', '💪'), ('⛩', '🍀'), ('🕰', '✨'), ('🏪', '🍞'), ('🏡', '💐'), ('🏯', '♨'),
          ('🏬', '🧸'), ('🏨', '⭐')]
for i, (e, sign) in enumerate(builds, 1):
    R(f'icon_build{i:02d}', 96, 100, 'rect', '#effbea', '#bfe7a9', '', BROWN, 4, 22, 4, '',
      f'{e}@0.5,0.52,0.72;{sign}@0.78,0.24,0.3')
    R(f'build{i:02d}', 150, 150, 'circle', '#00000000', '', '', '', '', '', '', '', f'{e}@0.5,0.46,0.86;{sign}@0.8,0.2,0.3')
    R(f'img_building{i:03d}', 200, 200, 'glow', '#fff3b080', emoji=f'{e}@0.5,0.5,0.8;{sign}@0.8,0.22,0.28')
badge('icon_build00', '🏗', '#eef8ff', '#c9e8ff')  # the purchase row: a building drawn at random
R('lot_empty', 120, 70, 'capsule', '#a0724a66', '', '', '#7b4a2a99', 3)
# the home map in the stage band, its name plate and the edit mark on it
R('home_map', 720, 580, 'landscape', '#9fdcff', '#e6f7ff', '#9ad67c', '', '', 0, '', '',
  '☁@0.18,0.07,0.08;☁@0.8,0.05,0.07;🌳@0.03,0.35,0.1;🌳@0.97,0.42,0.1;🌲@0.04,0.72,0.1;🌳@0.96,0.9,0.1;🌷@0.5,0.99,0.05;🌼@0.27,0.985,0.04;🌼@0.73,0.985,0.04')
R('home_plate', 360, 64, 'rect', '#fff4dc', '#ffd98a', '', BROWN, 4, 20, 4, 24)
plain('icon_edit', '✏', 40)
R('ui_caret', 4, 32, 'rect', DARK)  # a text field's caret, in the ink of the name
# --- fields
maps = [('🌇', '#ffe3b0', '#ffb870'), ('🌊', '#d9f2ff', '#8fd0f7'), ('👻', '#d9cdf2', '#9d86cc'),
        ('🌾', '#f4f8d2', '#d3e48c'), ('🌴', '#d8f5df', '#8fd6a0'), ('🐧', '#eef7ff', '#bddcf5')]
for i, (e, a, b) in enumerate(maps, 1):
    badge(f'icon_map{i:02d}', e, a, b)
    badge(f'icon_map{i:02d}_lock', '🔒', '#e4e4e4', '#b4b4b4')
# stage backgrounds 720 x 580: sky gradient, ground, decorations
bgs = [
    ('#7cc9ff', '#e4f6ff', '#8fd16c', '☀@0.86,0.16,0.18;☁@0.2,0.15,0.14;☁@0.58,0.1,0.1;🏠@0.09,0.6,0.16;🌳@0.24,0.58,0.2;🏡@0.8,0.6,0.16;🌳@0.94,0.58,0.18'),
    ('#62bdf0', '#d4f1ff', '#f1d68c', '☀@0.84,0.15,0.16;⛵@0.3,0.55,0.14;🌊@0.1,0.62,0.12;🌊@0.55,0.63,0.1;🌴@0.92,0.55,0.24;🐚@0.7,0.9,0.07'),
    ('#2e2350', '#7b5ea7', '#4b3f63', '🌕@0.82,0.15,0.18;🦇@0.25,0.14,0.08;🦇@0.4,0.22,0.06;👻@0.1,0.52,0.14;🎃@0.9,0.62,0.12;🏚@0.62,0.56,0.2'),
    ('#9edcff', '#f2fbff', '#b6d767', '☀@0.14,0.15,0.16;☁@0.6,0.14,0.12;🌾@0.08,0.62,0.12;🌻@0.22,0.62,0.12;🐄@0.8,0.6,0.14;🌾@0.94,0.62,0.12'),
    ('#5fbf93', '#d3f3dc', '#4b9a48', '🌴@0.07,0.52,0.26;🦜@0.3,0.2,0.1;🌺@0.22,0.63,0.08;🐒@0.76,0.3,0.12;🌴@0.93,0.52,0.26;🌿@0.6,0.62,0.1'),
    ('#8fc1e6', '#eaf5ff', '#f3f8ff', '🏔@0.2,0.5,0.3;❄@0.55,0.16,0.07;❄@0.75,0.28,0.05;⛄@0.86,0.6,0.16;🐧@0.1,0.64,0.12;🐧@0.18,0.66,0.1'),
]
for i, (a, b, g, deco) in enumerate(bgs, 1):
    R(f'Field/bg_{i:03d}', 720, 580, 'landscape', a, b, g, '', '', 0, '', '', deco)
R('title_bg', 360, 640, 'landscape', '#6cc3ff', '#fff3d6', '#8fd16c', '', '', 0, '', '', '☀@0.8,0.12,0.1;☁@0.2,0.1,0.07;💰@0.3,0.42,0.09;💎@0.7,0.45,0.07;🐱@0.5,0.52,0.12;🏠@0.12,0.6,0.09;🌳@0.88,0.6,0.1')
R('home_bg', 720, 1070, 'landscape', '#a6e0ff', '#eefaff', '#97d47a', '', '', 0, '', '', '☁@0.2,0.08,0.06;☁@0.75,0.06,0.05;🌳@0.05,0.62,0.08;🌳@0.95,0.7,0.08;🌷@0.5,0.95,0.04')
# --- album pictures 560 x 360
album = [
    ('album_boss01', '#5a1e2a', '#c2475a', '#3d2230', '🦀@0.5,0.5,0.6;⚔@0.18,0.3,0.16;💥@0.82,0.3,0.16'),
    ('album_boss02', '#1e2f5a', '#4775c2', '#22303d', '🧛@0.5,0.5,0.6;⚔@0.18,0.3,0.16;💥@0.82,0.3,0.16'),
    ('album_boss03', '#2a1e5a', '#7a47c2', '#2d223d', '🎃@0.5,0.56,0.5;👑@0.5,0.2,0.22;⚔@0.18,0.3,0.16;💥@0.82,0.3,0.16'),
    ('album_boss04', '#1e5a36', '#47c27a', '#223d2c', '🦍@0.5,0.5,0.6;⚔@0.18,0.3,0.16;💥@0.82,0.3,0.16'),
    ('album_boss05', '#5a461e', '#c29a47', '#3d3222', '🧌@0.5,0.5,0.6;⚔@0.18,0.3,0.16;💥@0.82,0.3,0.16'),
    ('album_building', '#7cc9ff', '#e4f6ff', '#8fd16c', '🏗@0.5,0.5,0.5;🎉@0.16,0.3,0.16;🎉@0.84,0.3,0.16'),
    ('album_buildingsky', '#3f7fd8', '#bfe0ff', '#9ab5d6', '🏙@0.5,0.5,0.56;✨@0.16,0.25,0.14;✨@0.84,0.25,0.14'),
    ('album_cat5', '#ffd1dc', '#fff1f4', '#f6b3c6', '🐱@0.2,0.62,0.24;🐱@0.35,0.6,0.26;🐱@0.5,0.58,0.28;🐱@0.65,0.6,0.26;🐱@0.8,0.62,0.24'),
    ('album_cat10', '#ffb8c9', '#fff1f4', '#f6b3c6', '🐱@0.12,0.5,0.2;🐱@0.28,0.5,0.2;🐱@0.44,0.5,0.2;🐱@0.6,0.5,0.2;🐱@0.76,0.5,0.2;🐱@0.2,0.78,0.2;🐱@0.36,0.78,0.2;🐱@0.52,0.78,0.2;🐱@0.68,0.78,0.2;🐱@0.88,0.5,0.2'),
    ('album_rich', '#ffe27a', '#fff8d6', '#e8c25a', '🤑@0.36,0.48,0.46;🚙@0.68,0.62,0.34;💵@0.14,0.22,0.14;💵@0.88,0.2,0.14'),
    ('album_thief', '#2b3550', '#5b6b94', '#363f55', '🦹@0.42,0.5,0.5;💰@0.72,0.62,0.26;🌙@0.85,0.2,0.16'),
    ('album_combo', '#ff8a3d', '#ffe0a8', '#e86a2a', '🔥@0.5,0.46,0.56;⭐@0.16,0.26,0.16;⭐@0.84,0.26,0.16'),
    ('album_spaceship', '#0f1638', '#3a3f8f', '#22264f', '🛸@0.5,0.36,0.42;✨@0.18,0.2,0.12;🌟@0.84,0.22,0.1;🪐@0.82,0.7,0.18'),
    ('album_king', '#ffcf5a', '#fff5d6', '#d9a83a', '👑@0.5,0.36,0.4;🏰@0.5,0.72,0.36;🎺@0.14,0.5,0.16;🎺@0.86,0.5,0.16'),
]
for name, a, b, g, deco in album:
    R('Album/' + name, 560, 360, 'landscape', a, b, g, '', '', 0, '', '', deco)
# --- list rows
R('img_list_bg01', 690, 136, 'rect', '#fff8e8', '#ffe9bd', '', BROWN, 4, 24, 6, 30)
R('img_list_bg02', 690, 136, 'rect', '#eef8ff', '#c9e8ff', '', '#2f6ea3', 4, 24, 6, 30)
# --- belt and targets
R('belt_frame', 720, 120, 'rect', '#5b4636', '#3d2e23', '', '#2a1f17', 4, 18, 6, 30)
# each field's belt frame: wood, driftwood, gravestone, hay, vine, ice
belt_looks = [('#6b4a30', '#3f2a1a', '#2a1f17'), ('#c9a46a', '#8a6a3e', '#5b4426'), ('#5d5670', '#363247', '#1f1c2b'),
              ('#b89a3e', '#7d6424', '#4d3d15'), ('#4f7a3a', '#2f4f22', '#1d3314'), ('#a7d3ee', '#6aa3c9', '#3b6f93')]
for i, (a, b, o) in enumerate(belt_looks, 1):
    R(f'belt_frame_{i:03d}', 720, 120, 'rect', a, b, '', o, 4, 18, 6, 30)
R('belt_tread', 96, 60, 'tread', '#4a4f5c', '#3a3e49', '#6b7282', '#262a33', 2, 6)
R('belt_roller', 60, 60, 'circle', '#9aa3b5', '#5f6778', '', '#2b2f38', 4)
R('belt_zone', 150, 110, 'rect', '#fff36a55', '#ffd23f77', '', '#ffd23f', 5, 16, 0, 24)
for n, s in [('BeltCoin', 44), ('BeltCoin2', 54), ('BeltCoin3', 64), ('BeltCoin4', 76)]:
    coin(n, s)
for n, e, s in [('BeltCat', '🐱', 72), ('BeltRuby', '💎', 60), ('BeltBomb', '💣', 68), ('BeltBooster', '🚀', 66),
                ('BeltPoison', '🧪', 64)]:
    plain(n, e, s)
plain('icon_cat', '🐱', 72)
# --- event visitors
for n, e, s in [('event_newspaper', '📰', 96), ('event_giftbox', '🎁', 96), ('event_lotto', '🎟', 96),
                ('event_bus', '🚌', 160), ('event_rich', '🤑', 110), ('event_car', '🚙', 150), ('event_thief', '🦹', 110),
                ('event_spaceship', '🛸', 150), ('event_police', '👮', 110)]:
    plain(n, e, s)
R('event_spotlight', 140, 360, 'glow', '#fff7a0aa')
R('event_coin_button', 120, 120, 'coin', '#ffe680', '#f5a300', '#c77a00', '#9a5a00', 5, '', 5, '', '👆@0.5,0.5,0.5')
R('event_tap_bg', 260, 56, 'rect', '#fff8e1ee', '#ffe9a8ee', '', '#7b4a2a', 3, 26, 3)
R('event_beam', 170, 300, 'rect', '#fff7a0dd', '#fff7a030', '', '', 0, 40)
R('lotto_ball', 132, 132, 'circle', '#ffe680', '#f5a300', '', '#9a5a00', 5, '', 4)
# --- buffs
for n, e in [('auto', '🤖'), ('zoneup', '🔍'), ('speedup', '⚡'), ('bonusup', '🎯'), ('police', '👮')]:
    R('buff_' + n, 64, 64, 'circle', '#ffffff', '#dfe9ff', '', '#2f4f8f', 3, '', '', '', '🔘'[0:0] + e + '@0.5,0.5,0.7')
R('buff_bg', 72, 72, 'circle', '#1b2440aa', '', '', '#ffffffaa', 3)
# --- bars, tabs, buttons
R('ui_topbar', 720, 100, 'rect', '#8a5a35', '#5e3b20', '', '#3b2413', 4, 0, 0, 12)
R('ui_tabbar', 720, 110, 'rect', '#6b4427', '#4a2d18', '', '#3b2413', 4, 0, 0, 12)
R('ui_counter', 260, 56, 'capsule', '#2a1a0fcc', '', '', '#ffffff55', 3, '', '', 26)
R('ui_tab', 118, 100, 'button', '#ffe2a6', '#f2b65a', '#b9793a', BROWN, 3, 18, 0, 24)
R('ui_tab_on', 118, 100, 'button', '#fff6a8', '#ffd23f', '#c99a12', BROWN, 3, 18, 0, 24)
for n, e in [('skill', '⚡'), ('ally', '👥'), ('costume', '👕'), ('build', '🏠'), ('field', '🗺'), ('store', '🛒')]:
    plain('tab_' + n, e, 60)
for n, a, b, lip in [('green', '#8ee07a', '#4fb445', '#2f7d2a'), ('blue', '#7cc8ff', '#3a90e0', '#22609e'),
                     ('orange', '#ffc46b', '#ff8f1f', '#c25e00'), ('red', '#ff8a80', '#e5453b', '#a02a22'),
                     ('purple', '#c8a2f5', '#8c5ad8', '#5d3799'), ('grey', '#b2b2b2', '#8a8a8a', '#626262')]:
    R('btn_' + n, 200, 84, 'button', a, b, lip, DARK, 3, 22, 4, 30)
# the notice popup's answers
for n, a, b, lip in [('yes', '#8ee07a', '#4fb445', '#2f7d2a'), ('no', '#ff8a80', '#e5453b', '#a02a22'),
                     ('ok', '#7cc8ff', '#3a90e0', '#22609e')]:
    R('btn_' + n, 220, 86, 'button', a, b, lip, DARK, 3, 22, 4, 30)
R('btn_close', 68, 72, 'button', '#ff8a80', '#e5453b', '#a02a22', DARK, 3, 34, 4, '', '✖@0.5,0.44,0.5')
for n, e in [('option', '⚙'), ('achievement', '🏆'), ('mission', '📋'), ('ranking', '📊'), ('album', '📖')]:
    R('btn_' + n, 76, 80, 'button', '#fff4dc', '#ffd98a', '#b9793a', DARK, 3, 20, 4, '', e + '@0.5,0.44,0.62')
R('icon_notice', 28, 28, 'circle', '#ff3b30', '#d92a20', '', '#ffffff', 3)
plain('icon_lock', '🔒', 48); plain('icon_check', '✅', 48); plain('icon_new', '🆕', 48); plain('icon_gift', '🎁', 64)
R('icon_select', 96, 96, 'ring', '#5fd35a', '', '', '', '', 8)
# --- popups and panels
R('popup_bg', 620, 760, 'rect', '#fff8e8', '#ffe6b3', '', BROWN, 6, 36, 10, 48)
R('popup_title', 440, 84, 'capsule', '#ffb347', '#ff8f1f', '', DARK, 4, '', 6, 40)
R('popup_wall', 16, 16, 'rect', '#000000')
R('popup_notice_bg', 580, 400, 'rect', '#fff8e8', '#ffe6b3', '', BROWN, 5, 32, 8, 44)
R('text_notice_bg', 660, 76, 'capsule', '#1b2440e6', '#0f1630e6', '', '#ffd98a', 3, '', '', 36)
R('loading_icon', 96, 96, 'coin', '#ffe680', '#f5a300', '#c77a00', '#9a5a00', 5, '', '', '', '⭐@0.5,0.5,0.42')
R('panel_dark', 200, 120, 'rect', '#1b2440dd', '', '', '#ffffff33', 2, 18, 0, 24)
R('ad_art', 620, 400, 'landscape', '#8fd3ff', '#e6f6ff', '#6cc46a', '', '', 0, '', '', '🎁@0.3,0.56,0.36;💎@0.62,0.5,0.26;🐱@0.85,0.68,0.22;✨@0.12,0.22,0.12;✨@0.48,0.18,0.1')
R('panel_light', 200, 120, 'rect', '#fffaf0', '#fff0d0', '', '#d3a36a', 3, 18, 0, 24)
R('tooltip_bg', 240, 80, 'rect', '#2a1a0fee', '', '', '#ffd98a', 3, 14, 4, 20)
R('bubble', 220, 96, 'rect', '#ffffff', '#f4f4f4', '', '#4e2e17', 3, 28, 4, 32)
R('input_bg', 400, 72, 'rect', '#ffffff', '#f1f1f1', '', '#7b4a2a', 3, 14, 0, 20)
R('gauge_bg', 300, 32, 'capsule', '#2a1a0f', '#4a3322', '', '#ffffff88', 2, '', '', 15)
R('gauge_fever', 300, 32, 'capsule', '#ffd23f', '#ff6b1f', '', '#ffffffaa', 2, '', '', 15)
R('gauge_hp', 300, 32, 'capsule', '#ff8a80', '#d92a20', '', '#ffffffaa', 2, '', '', 15)
R('gauge_payout', 300, 24, 'capsule', '#9ef08a', '#4fb445', '', '#ffffff99', 2, '', '', 11)
R('slider_thumb', 44, 44, 'circle', '#ffffff', '#dedede', '', DARK, 3)
R('toggle_on', 96, 48, 'capsule', '#8ee07a', '#4fb445', '', DARK, 3, '', '', 22, '⚪@0.74,0.5,0.8')
R('toggle_off', 96, 48, 'capsule', '#cfcfcf', '#a8a8a8', '', DARK, 3, '', '', 22, '⚪@0.26,0.5,0.8')
R('loading', 96, 96, 'ring', '#ffffff', '', '', '', '', 12)
R('lotto_card', 140, 190, 'rect', '#c8a2f5', '#8c5ad8', '', '#4a2d7a', 5, 18, 6, '', '❓@0.5,0.48,0.5')
R('lotto_card_open', 140, 190, 'rect', '#fffaf0', '#ffe9bd', '', '#7b4a2a', 5, 18, 6, '', '')
R('news_paper', 600, 760, 'rect', '#fbf6ea', '#efe5cf', '', '#6b5a45', 4, 8, 10, 40)
plain('rebirth', '🌀', 160)
plain('star', '⭐', 48)
# --- particles: white (or nearly) so that the effects' colours tint them
R('fx_glow', 64, 64, 'glow', '#ffffff')
R('fx_dot', 32, 32, 'glow', '#ffffff')
R('fx_flash', 96, 96, 'glow', '#ffffff')
R('fx_beam', 48, 192, 'glow', '#ffffff')
R('fx_streak', 96, 24, 'glow', '#ffffff')
R('fx_smoke', 96, 96, 'glow', '#f0f0f0cc')
R('fx_star', 48, 48, 'star', '#ffffff', '#fff3c4')
R('fx_spark', 24, 24, 'diamond', '#ffffff')
R('fx_arrow', 24, 48, 'diamond', '#ffffff')
R('fx_drop', 24, 32, 'circle', '#ffffff', '#dff1ff')
R('fx_ring', 96, 96, 'ring', '#ffffff', '', '', '', '', 6)
R('fx_bubble', 48, 48, 'ring', '#ffffff', '', '', '', '', 4)
R('fx_plus', 40, 40, 'plus', '#ffffff', '', '', '', '', 10)
R('fx_cross', 40, 40, 'cross', '#ffffff', '', '', '', '', 10)
coin('fx_coin', 40)
for n, e in [('ruby', '💎'), ('heart', '💖'), ('zzz', '💤'), ('skull', '☠'), ('note', '🎵'), ('boom', '💥'), ('sparkle', '✨')]:
    plain('fx_' + n, e, 48)
# --- top bar: fever, combo, buffs, rewards
R('gauge_shine', 300, 32, 'capsule', '#ffffff55', '#ffffff00', '', '', 0, '', '', 15)
plain('icon_fever', '🔥', 48); plain('icon_combo', '💥', 44)
R('fever_banner', 360, 96, 'capsule', '#ff9a2e', '#ff4d1f', '', '#fff3c4', 4, '', 4, '', '🔥@0.2,0.5,0.62;⭐@0.5,0.5,0.7;🔥@0.8,0.5,0.62')
R('buff_line', 76, 76, 'ring', '#ffd23f', '', '', '', '', 5)
R('btn_reward', 96, 96, 'button', '#ffd45c', '#ffb020', '#c77a00', BROWN, 3, 22, 4, '', '💰@0.5,0.45,0.6')
plain('icon_video', '🎬', 56)


def catalogue():
    """The CSV text of every row above."""
    out = io.StringIO()
    w = csv.writer(out, lineterminator='\n')
    w.writerow(['name', 'width', 'height', 'shape', 'fill', 'fill2', 'accent', 'outline', 'outline_width', 'radius', 'shadow', 'slice', 'emoji'])
    for r in rows: w.writerow(r)
    return out.getvalue()


def check(path):
    """Messages for every difference between `path` and the generated catalogue (empty when equal)."""
    try:
        with open(path, encoding='utf-8', newline='') as f:
            text = f.read()
    except OSError as e:
        return [f'cannot read {path}: {e.strerror}']
    want_text = catalogue()
    if text == want_text:
        return []
    by_name = lambda lines: {line.split(',', 1)[0]: line for line in lines}
    have, want = by_name(text.splitlines()), by_name(want_text.splitlines())
    problems = [f'"{n}" is missing' for n in want if n not in have]
    problems += [f'"{n}" differs from its recipe' for n in want if n in have and have[n] != want[n]]
    problems += [f'"{n}" has no recipe' for n in have if n not in want]
    return problems or ['rows are out of order or the line ends differ']


if __name__ == '__main__':
    if sys.argv[1:2] == ['--check']:
        default = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'sprites.csv')
        path = sys.argv[2] if len(sys.argv) > 2 else os.path.normpath(default)
        problems = check(path)
        for p in problems[:20]:
            print(f'make_sprites: {p}', file=sys.stderr)
        if problems:
            print(f'make_sprites: {path} was edited by hand or is stale; edit tools/make_sprites.py '
                  'and regenerate: tools/make_sprites.py > resources/sprites.csv', file=sys.stderr)
            sys.exit(1)
    else:
        sys.stdout.write(catalogue())
