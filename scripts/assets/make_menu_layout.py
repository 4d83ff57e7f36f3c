#!/usr/bin/env python3
"""Writes the main menu's layout, assets/symbols/screens/_1MainMenu.json.

The menu places the same names on each level-select page (a 5 x 5 grid of level buttons with
their numbers and star badges), so the file is made here rather than by hand. Run it from the
top of the project after changing the grid: python3 scripts/assets/make_menu_layout.py
"""
import json
from pathlib import Path

MAIN_MENU = [1, 5]
PAGES = {1: [7, 11], 2: [12, 17], 3: [19, 24]}
COINS_PAGE = [26, 30]

GRID_LEFT, GRID_TOP = 25, 120
CELL_WIDTH, CELL_HEIGHT = 88, 104
BOX_WIDTH = 78
PILE_SIZE = 84
PILES_LEFT, PILES_TOP, PILES_STEP = 54, 247, 96


def text(name, frames, x, y, w, h, start, visible=True):
    child = {"name": name, "kind": "text", "frames": frames, "x": x, "y": y,
             "box": [0, 0, w, h], "text": start}
    if not visible:
        child["visible"] = False
    return child


def button(name, frames, x, y, w, h, caption, visible=True):
    child = {"name": name, "kind": "button", "frames": frames, "x": x, "y": y,
             "box": [0, 0, w, h], "text": caption}
    if not visible:
        child["visible"] = False
    return child


def clip(name, symbol, frames, x, y, visible=True):
    child = {"name": name, "symbol": symbol, "frames": frames, "x": x, "y": y}
    if not visible:
        child["visible"] = False
    return child


def main_menu():
    return [
        text("menuTitle", MAIN_MENU, 30, 18, 420, 96, "Bouncewick"),
        clip("myLevelBtn", "MenuLevelBtn", MAIN_MENU, 90, 114, visible=False),
        clip("playButton", "PlayButton", MAIN_MENU, 90, 150),
        button("LevelBtn", MAIN_MENU, 90, 236, 300, 56, "Levels"),
        button("coinsBtn", MAIN_MENU, 90, 304, 300, 56, "Coins"),
        clip("optionButton", "OptionButtonMovie", MAIN_MENU, 90, 372),
        clip("soundButton", "SoundBtnMovie", MAIN_MENU, 90, 440),
        clip("shareButton", "ShareThisMovie", MAIN_MENU, 90, 508),
        clip("quitButton", "QuiteBtnMovie", MAIN_MENU, 90, 576),
    ]


def level_page(world, frames):
    children = [text("pageTitle", frames, 25, 20, 300, 40, f"World {world}")]
    for number in range(1, 26):
        row, column = divmod(number - 1, 5)
        x = GRID_LEFT + column * CELL_WIDTH
        y = GRID_TOP + row * CELL_HEIGHT
        badge = "LevelStarsFirst" if number == 1 else "LevelStars"
        # World 1 leaves its first button as placed and shows it once the world is open.
        shown = not (world == 1 and number == 1)
        children += [
            text(f"LevelNumb_{number}", frames, x, y, BOX_WIDTH, 22, f"Level {number}"),
            button(f"selectBtn_{number}", frames, x, y + 24, BOX_WIDTH, 48, str(number),
                   visible=shown),
            clip(f"LevelStar_{number}", badge, frames, x, y + 76),
        ]
    if world == 1:
        children += [button("selectBack1", frames, 25, 650, 200, 56, "Menu"),
                     button("selectNext1", frames, 255, 650, 200, 56, "World 2")]
    elif world == 2:
        children += [button("selectBack2", frames, 25, 650, 200, 56, "World 1"),
                     button("selectNext2", frames, 255, 650, 200, 56, "World 3")]
    else:
        children += [button("selectBack3", frames, 25, 650, 200, 56, "World 2")]
    return children


def coins_page():
    children = [
        text("coinsTitle", COINS_PAGE, 90, 40, 300, 48, "Coins"),
        text("totalGameScore", COINS_PAGE, 90, 110, 300, 60, "0"),
    ]
    # Four piles of coins in a row, inside the board's well (44 to 436 across, 196 to 382 down).
    # They are buttons that do nothing, so they carry no caption.
    for index in range(4):
        children.append(button(f"BUYBTN{index + 1}", COINS_PAGE, PILES_LEFT + index * PILES_STEP,
                               PILES_TOP, PILE_SIZE, PILE_SIZE, ""))
    children.append(button("selectReturn", COINS_PAGE, 90, 640, 300, 56, "Back"))
    return children


def layout():
    children = main_menu()
    children.append(clip("LevelScore", "LevelScore", [PAGES[1][0], PAGES[3][1]], 140, 66))
    children.append(clip("hardGrp", "HardGroup", [PAGES[2][0], PAGES[3][1]], 355, 20))
    for world, frames in PAGES.items():
        children += level_page(world, frames)
    children += coins_page()
    return {
        "symbol": "_1MainMenu",
        "frames": 30,
        "labels": {"Continue1": 5, "LevelSelect1": 7, "endless": 19, "coinsPage": 26},
        "children": children,
    }


def write(path, data):
    lines = ["{"]
    lines.append(f'  "symbol": {json.dumps(data["symbol"])},')
    lines.append(f'  "frames": {data["frames"]},')
    lines.append(f'  "labels": {json.dumps(data["labels"])},')
    lines.append('  "children": [')
    lines.append(",\n".join("    " + json.dumps(child) for child in data["children"]))
    lines.append("  ]")
    lines.append("}")
    path.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    write(Path("assets/symbols/screens/_1MainMenu.json"), layout())
