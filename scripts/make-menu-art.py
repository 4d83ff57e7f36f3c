#!/usr/bin/env python3
"""Writes the art of the main menu, its level-select and coins pages, the option switches, the
pause screen's extras and the advert strip's notice into assets/art/menu/.

Buttons are the same candy pills as the screens' buttons (a darker lip under a glossy face with a
white rim), here drawn at the size of each button with an icon in a white disc beside the
caption. The logo's letters are drawn with round strokes, each its own colour, bouncing along
the line; the i's dot is the wick's flame. The level pages draw their 25 locked slots under the
level buttons, so that a level without its button reads as locked. Run it again after changing
the menu's layout (scripts/assets/make_menu_layout.py): the grid below follows it.
"""

import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "art" / "menu"

INK = "#3b2a7a"
SHADOW = "#120c33"

# Face colours of the pills: light top, dark bottom, the lip under them.
COLOURS = {
    "green": ("#8ce99a", "#2f9e44", "#1b6e2d"),
    "orange": ("#ffc078", "#f76707", "#a63e00"),
    "blue": ("#74c0fc", "#1c7ed6", "#0b4f8f"),
    "rose": ("#faa2c1", "#d6336c", "#8f1c47"),
    "violet": ("#b197fc", "#7048e8", "#3f22a8"),
    "gold": ("#ffe066", "#f59f00", "#a35f00"),
    "cyan": ("#66d9e8", "#1098ad", "#0b5c6b"),
    "lime": ("#c0eb75", "#5c940d", "#3a5f08"),
    "grey": ("#dee2e6", "#868e96", "#495057"),
    "cream": ("#fff3bf", "#fcc419", "#b07d00"),
}

# The level pages: one tint per world (light, dark, lip), and the grid of the menu's layout.
WORLDS = {
    1: ("#8ce99a", "#2b8a3e", "#1b5e2a"),
    2: ("#ffc078", "#e8590c", "#9c3600"),
    3: ("#b197fc", "#5f3dc4", "#35218a"),
}
GRID_LEFT, GRID_TOP = 25, 120
CELL_WIDTH, CELL_HEIGHT = 88, 104
TILE_WIDTH, TILE_HEIGHT = 78, 48
# The coins page's four piles of coins, as wide as they are high.
PILE_SIZE = 84


def svg(width, height, comment, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n')
    if defs:
        head += f"  <defs>\n{defs}  </defs>\n"
    return head + body + "</svg>\n"


def gradient(name, top, bottom, x2="0%", y2="100%"):
    return (f'    <linearGradient id="{name}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n'
            f'      <stop offset="1" stop-color="{bottom}"/>\n'
            f"    </linearGradient>\n")


def pill_body(width, height, colour, radius=None):
    """A glossy button filling width x height: the lip 4 px under the face."""
    light, dark, lip = COLOURS[colour] if isinstance(colour, str) else colour
    face = height - 10
    r = radius if radius is not None else face / 2
    body = (f'  <rect x="2" y="6" width="{width - 4}" height="{height - 8}" rx="{r}" '
            f'fill="{lip}"/>\n'
            f'  <rect x="2" y="2" width="{width - 4}" height="{face + 2}" rx="{r}" '
            f'fill="url(#face)" stroke="#ffffff" stroke-width="3"/>\n'
            f'  <rect x="{min(16, r)}" y="7" width="{width - 2 * min(16, r)}" '
            f'height="{face * 0.24:.1f}" rx="{face * 0.12:.1f}" fill="#ffffff" opacity="0.3"/>\n')
    return body, gradient("face", light, dark)


# Icons, drawn in a 32 x 32 box, in the colour given.
def icon_play(c):
    return f'<path d="M 11 6 L 27 16 L 11 26 Z" fill="{c}" stroke="{c}" stroke-width="3" stroke-linejoin="round"/>'


def icon_continue(c):
    return (f'<path d="M 7 7 L 19 16 L 7 25 Z M 16 7 L 28 16 L 16 25 Z" fill="{c}" stroke="{c}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>')


def icon_globe(c):
    return (f'<circle cx="16" cy="16" r="11" fill="none" stroke="{c}" stroke-width="3"/>'
            f'<path d="M 5 16 L 27 16 M 16 5 Q 8 16 16 27 M 16 5 Q 24 16 16 27" fill="none" '
            f'stroke="{c}" stroke-width="2.5"/>')


def icon_grid(c):
    return "".join(f'<rect x="{x}" y="{y}" width="10" height="10" rx="3" fill="{c}"/>'
                   for x in (5, 17) for y in (5, 17))


def icon_coin(c):
    return ('<circle cx="16" cy="16" r="12" fill="#ffd43b" stroke="#e67700" stroke-width="2.5"/>'
            '<rect x="13.5" y="9" width="5" height="14" rx="2.5" fill="#e67700"/>')


def icon_coins(count):
    """A pile of `count` coins, for the coins page."""
    spots = [(16, 16), (11, 20), (21, 20), (16, 10), (8, 12), (24, 12)][:count]
    out = ""
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        out += (f'<ellipse cx="{x}" cy="{y}" rx="7.5" ry="7.5" fill="#ffd43b" stroke="#e67700" '
                f'stroke-width="2"/><rect x="{x - 1.5}" y="{y - 4}" width="3" height="8" '
                f'rx="1.5" fill="#e67700"/>')
    return out


def icon_tilt(c):
    return (f'<g transform="rotate(-25 16 14)"><rect x="10" y="2" width="12" height="21" rx="3" '
            f'fill="none" stroke="{c}" stroke-width="3"/><circle cx="16" cy="18.5" r="1.6" '
            f'fill="{c}"/></g><path d="M 5 25 Q 16 32 27 25" fill="none" stroke="{c}" '
            f'stroke-width="2.8" stroke-linecap="round"/><path d="M 23 22 L 28 24.5 L 24 29" '
            f'fill="none" stroke="{c}" stroke-width="2.6" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def icon_pad(c):
    return (f'<path d="M 3 16 L 10 10 L 10 22 Z M 29 16 L 22 10 L 22 22 Z" fill="{c}" '
            f'stroke="{c}" stroke-width="2" stroke-linejoin="round"/>'
            f'<circle cx="16" cy="9" r="4.5" fill="{c}"/>'
            f'<rect x="12" y="19" width="8" height="8" rx="2" fill="{c}"/>')


def icon_speaker(c, on):
    out = (f'<path d="M 4 12 L 10 12 L 17 6 L 17 26 L 10 20 L 4 20 Z" fill="{c}" stroke="{c}" '
           f'stroke-width="2" stroke-linejoin="round"/>')
    if on:
        out += (f'<path d="M 21 11 Q 24 16 21 21 M 24 7 Q 30 16 24 25" fill="none" '
                f'stroke="{c}" stroke-width="2.8" stroke-linecap="round"/>')
    else:
        out += (f'<path d="M 21 11 L 29 21 M 29 11 L 21 21" fill="none" stroke="#e03131" '
                f'stroke-width="3.2" stroke-linecap="round"/>')
    return out


def icon_mail(c):
    return (f'<rect x="4" y="8" width="24" height="17" rx="3" fill="none" stroke="{c}" '
            f'stroke-width="3"/><path d="M 5 10 L 16 18 L 27 10" fill="none" stroke="{c}" '
            f'stroke-width="2.6" stroke-linejoin="round" stroke-linecap="round"/>')


def icon_door(c):
    return (f'<path d="M 18 5 L 7 5 L 7 27 L 18 27" fill="none" stroke="{c}" stroke-width="3" '
            f'stroke-linejoin="round" stroke-linecap="round"/><path d="M 13 16 L 28 16 M 23 11 '
            f'L 28 16 L 23 21" fill="none" stroke="{c}" stroke-width="3" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def icon_home(c):
    return (f'<path d="M 4 16 L 16 5 L 28 16 M 8 13 L 8 27 L 24 27 L 24 13" fill="none" '
            f'stroke="{c}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>'
            f'<rect x="13" y="18" width="6" height="9" rx="1.5" fill="{c}"/>')


def icon_arrow(c, left):
    d = "M 26 16 L 7 16 M 14 8 L 6 16 L 14 24" if left else "M 6 16 L 25 16 M 18 8 L 26 16 L 18 24"
    return (f'<path d="{d}" fill="none" stroke="{c}" stroke-width="4" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def icon_retry(c):
    return (f'<path d="M 25 12 A 10 10 0 1 0 26 20" fill="none" stroke="{c}" stroke-width="3.5" '
            f'stroke-linecap="round"/><path d="M 20 5 L 27 12 L 19 14 Z" fill="{c}" stroke="{c}" '
            f'stroke-width="2" stroke-linejoin="round"/>')


def icon_close(c):
    return (f'<path d="M 9 9 L 23 23 M 23 9 L 9 23" fill="none" stroke="{c}" stroke-width="4.5" '
            f'stroke-linecap="round"/>')


def icon_no_signal(c):
    return (f'<path d="M 4 13 Q 16 3 28 13 M 8.5 18 Q 16 11 23.5 18 M 13 23 Q 16 20.5 19 23" '
            f'fill="none" stroke="{c}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="16" cy="27" r="2.4" fill="{c}"/><path d="M 6 4 L 27 28" fill="none" '
            f'stroke="#e03131" stroke-width="3.6" stroke-linecap="round"/>')


def icon_lock(c):
    return (f'<path d="M 10.5 14 L 10.5 10 A 5.5 5.5 0 0 1 21.5 10 L 21.5 14" fill="none" '
            f'stroke="{c}" stroke-width="3.5"/><rect x="7" y="14" width="18" height="14" rx="3.5" '
            f'fill="{c}"/><circle cx="16" cy="20" r="2.2" fill="#000000" fill-opacity="0.35"/>'
            f'<rect x="15" y="20" width="2" height="5" rx="1" fill="#000000" '
            f'fill-opacity="0.35"/>')


def star_path(cx, cy, outer, inner=None):
    inner = inner if inner is not None else outer * 0.48
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 36 * i)
        points.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M " + " L ".join(points) + " Z"


def disc_icon(icon, height, side, width, colour):
    """The white disc holding the icon, at the left (or right) end of a pill."""
    face = height - 10
    r = face / 2 - 4
    cy = 2 + face / 2 + 1
    cx = 2 + face / 2 + 1 if side == "left" else width - 2 - face / 2 - 1
    scale = (2 * r - 6) / 32
    dark = COLOURS[colour][2] if isinstance(colour, str) else colour[2]
    return (f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff"/>\n'
            f'  <g transform="translate({cx - 16 * scale:.2f} {cy - 16 * scale:.2f}) '
            f'scale({scale:.3f})">{icon(dark)}</g>\n')


def button(name, width, height, colour, comment, icon=None, side="left"):
    body, defs = pill_body(width, height, colour)
    if icon:
        body += disc_icon(icon, height, side, width, colour)
    write(name, svg(width, height, comment, body, defs))


def write(name, text):
    path = OUT / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


# The logo: round strokes on a baseline at 0, x-height 40, ascenders 64.
LETTERS = [
    ("M 0 -64 L 0 0 M 0 -64 L 10 -64 A 15 15 0 0 1 10 -34 L 0 -34 M 0 -34 L 13 -34 "
     "A 17 17 0 0 1 13 0 L 0 0", 30),
    ("M 18 -38 A 18 19 0 1 1 17.9 -38 Z", 36),
    ("M 0 -40 L 0 -17 A 16 16 0 0 0 32 -17 L 32 -40 M 32 -40 L 32 0", 32),
    ("M 0 0 L 0 -40 M 0 -23 A 16 16 0 0 1 32 -23 L 32 0", 32),
    ("M 31 -33 A 18 19 0 1 0 31 -7", 32),
    ("M 1 -20 L 36 -20 A 18 19 0 1 0 31 -6", 36),
    ("M 0 -40 L 9 0 L 19 -30 L 29 0 L 38 -40", 38),
    ("M 0 -40 L 0 0", 0),
    ("M 31 -33 A 18 19 0 1 0 31 -7", 32),
    ("M 0 -64 L 0 0 M 29 -40 L 2 -15 M 12 -24 L 31 0", 31),
]
LETTER_COLOURS = ["#ff922b", "#ff6b9d", "#ffd43b", "#69db7c", "#4dabf7", "#b197fc",
                  "#ff922b", "#ff6b9d", "#ffd43b", "#69db7c"]


def logo():
    width, height = 420, 96
    gap, stroke = 11.5, 11
    total = sum(w for _, w in LETTERS) + gap * (len(LETTERS) - 1)
    scale = (width - 36) / total
    placed = []
    x = 0.0
    for index, (d, w) in enumerate(LETTERS):
        lift = 6 * math.sin(index * 1.1)
        placed.append((d, x, lift, index))
        x += w + gap
    left = (width - total * scale) / 2
    base = 80

    def letters(colour_of, width_of, dx=0.0, dy=0.0, opacity=None):
        out = ""
        for d, lx, lift, index in placed:
            extra = f' opacity="{opacity}"' if opacity else ""
            out += (f'    <path transform="translate({lx:.1f} {-lift:.1f})" d="{d}" fill="none" '
                    f'stroke="{colour_of(index)}" stroke-width="{width_of}" '
                    f'stroke-linecap="round" stroke-linejoin="round"{extra}/>\n')
        return (f'  <g transform="translate({left + dx:.1f} {base + dy:.1f}) scale({scale:.3f})">\n'
                + out + "  </g>\n")

    # The i's dot is the wick's flame.
    i_x = placed[7][1]
    i_lift = placed[7][2]
    fx = left + i_x * scale
    fy = base + (-56 - i_lift) * scale
    flame = (f'  <g transform="translate({fx:.1f} {fy:.1f}) scale({scale * 1.25:.3f})">\n'
             f'    <path d="M 0 -14 C 9 -5 10 3 0 8 C -10 3 -9 -5 0 -14 Z" fill="url(#flame)" '
             f'stroke="{INK}" stroke-width="3.2" stroke-linejoin="round"/>\n'
             f'    <path d="M 0 -3 C 4 1 4 4 0 6 C -4 4 -4 1 0 -3 Z" fill="#fff6bf"/>\n  </g>\n')
    body = (letters(lambda i: SHADOW, stroke + 10, 0, 5, 0.35)
            + letters(lambda i: INK, stroke + 9)
            + letters(lambda i: LETTER_COLOURS[i], stroke)
            + letters(lambda i: "#ffffff", 2.6, -1.2, -1.6, 0.55)
            + flame)
    defs = gradient("flame", "#ffd43b", "#ff6b1a")
    for cx, cy, r in ((20, 22, 5), (404, 16, 6), (396, 84, 4), (30, 88, 3)):
        body += f'  <path d="{star_path(cx, cy, r * 1.6, r * 0.6)}" fill="#ffffff" opacity="0.9"/>\n'
    write("Logo.svg", svg(width, height, "the game's name, bouncing: round candy letters with the "
                          "wick's flame for the i's dot", body, defs))


def plaque(name, width, height, colour, comment, icon=None):
    """A flat rounded plate with a white rim, for texts that are not buttons."""
    light, dark, lip = colour
    body = (f'  <rect x="3" y="5" width="{width - 6}" height="{height - 6}" rx="{(height - 8) / 2}" '
            f'fill="{SHADOW}" opacity="0.3"/>\n'
            f'  <rect x="3" y="2" width="{width - 6}" height="{height - 6}" rx="{(height - 8) / 2}" '
            f'fill="url(#face)" stroke="#ffffff" stroke-width="2.5"/>\n')
    if icon:
        r = (height - 6) / 2 - 3
        cy = 2 + (height - 6) / 2
        body += (f'  <circle cx="{3 + r + 3}" cy="{cy}" r="{r}" fill="#ffffff"/>\n'
                 f'  <g transform="translate({6 + r - 16 * (2 * r - 4) / 32:.2f} '
                 f'{cy - 16 * (2 * r - 4) / 32:.2f}) scale({(2 * r - 4) / 32:.3f})">{icon(lip)}'
                 f"</g>\n")
    write(name, svg(width, height, comment, body, gradient("face", light, dark)))


def ribbon(width, height, y, colour, x=0):
    light, dark, lip = colour
    right = x + width
    return (f'  <path d="M {x} {y} L {right} {y} L {right - 12} {y + height / 2} L {right} '
            f'{y + height} L {x} {y + height} L {x + 12} {y + height / 2} Z" fill="url(#ribbon)" '
            f'stroke="#ffffff" stroke-width="3" stroke-linejoin="round"/>\n',
            gradient("ribbon", light, dark))


def level_page(world):
    light, dark, lip = WORLDS[world]
    defs = gradient("board", light, dark)
    body = (f'  <rect x="14" y="18" width="460" height="694" rx="30" fill="{SHADOW}" '
            f'opacity="0.3"/>\n'
            f'  <rect x="10" y="10" width="460" height="694" rx="30" fill="url(#board)" '
            f'stroke="#ffffff" stroke-width="6"/>\n'
            f'  <rect x="22" y="22" width="436" height="670" rx="22" fill="none" stroke="#ffffff" '
            f'stroke-width="2" opacity="0.3"/>\n'
            f'  <rect x="18" y="112" width="444" height="528" rx="22" fill="{lip}" '
            f'opacity="0.35"/>\n')
    slots = ""
    for number in range(25):
        row, column = divmod(number, 5)
        x = GRID_LEFT + column * CELL_WIDTH
        y = GRID_TOP + row * CELL_HEIGHT + 24
        slots += (f'  <rect x="{x + 1}" y="{y + 1}" width="{TILE_WIDTH - 2}" '
                  f'height="{TILE_HEIGHT - 4}" rx="14" fill="{lip}" opacity="0.75" '
                  f'stroke="#ffffff" stroke-width="2" stroke-opacity="0.35"/>\n'
                  f'  <g transform="translate({x + TILE_WIDTH / 2 - 13:.1f} {y + 7}) '
                  f'scale(0.8)">{icon_lock("#ffffff")}</g>\n')
    write(f"LevelPage{world}.svg",
          svg(480, 800, f"world {world}'s level page: a board in the world's tint with a locked "
              "slot under every level button", body + slots, defs))
    # The world's number tiles: a square candy button in the world's tint.
    tile_body, tile_defs = pill_body(TILE_WIDTH, TILE_HEIGHT, WORLDS[world], radius=14)
    write(f"LevelTile{world}.svg",
          svg(TILE_WIDTH, TILE_HEIGHT, f"a level's number tile in world {world}", tile_body,
              tile_defs))


def badges():
    slots = ""
    for x in (8, 30, 52):
        slots += (f'  <path d="{star_path(x + 9, 11, 8.5)}" fill="#000000" fill-opacity="0.2" stroke="#ffffff" '
                  f'stroke-width="1.4" stroke-opacity="0.55" stroke-linejoin="round"/>\n')
    body = (f'  <rect x="2" y="1" width="74" height="21" rx="10.5" fill="{SHADOW}" '
            f'opacity="0.4"/>\n' + slots)
    write("BadgePlate.svg", svg(78, 24, "a level's star badge: three empty slots on a dark plate "
                                "(the badge's stars are drawn over them)", body))
    star = (f'  <path d="{star_path(10, 10, 10)}" fill="url(#gold)" stroke="#b35c00" '
            f'stroke-width="1.6" stroke-linejoin="round"/>\n'
            f'  <path d="{star_path(8.5, 8, 4)}" fill="#ffffff" opacity="0.55"/>\n')
    write("BadgeStar.svg", svg(20, 20, "one star of a level's badge", star,
                               gradient("gold", "#ffe066", "#f59f00")))


def coin_pile(name, size, count):
    """One of the coins page's piles of coins: a flat well sunk into the board, no button."""
    scale = (size - 20) / 32
    body = (f'  <rect x="2" y="2" width="{size - 4}" height="{size - 4}" rx="18" fill="#a35f00" '
            f'opacity="0.35"/>\n'
            f'  <rect x="2" y="2" width="{size - 4}" height="{size - 4}" rx="18" fill="none" '
            f'stroke="#ffffff" stroke-width="2" opacity="0.45"/>\n'
            f'  <g transform="translate(10 12) scale({scale:.3f})">{icon_coins(count)}</g>\n')
    write(name, svg(size, size, f"a pile of {count} coins lying on the coins page", body))


def coins_page():
    colour = ("#ffe066", "#f08c00", "#a35f00")
    rib, rib_defs = ribbon(440, 56, 36, ("#ff8787", "#e03131", "#a61e1e"), x=20)
    body = (f'  <rect x="34" y="38" width="420" height="690" rx="30" fill="{SHADOW}" '
            f'opacity="0.3"/>\n'
            f'  <rect x="30" y="30" width="420" height="690" rx="30" fill="url(#board)" '
            f'stroke="#ffffff" stroke-width="6"/>\n'
            f'  <rect x="42" y="42" width="396" height="666" rx="22" fill="none" stroke="#ffffff" '
            f'stroke-width="2" opacity="0.3"/>\n'
            f'  <rect x="44" y="196" width="392" height="186" rx="22" fill="#a35f00" '
            f'opacity="0.3"/>\n')
    for cx, cy, r in ((80, 470, 22), (120, 520, 16), (390, 480, 26), (350, 560, 14),
                      (240, 500, 18)):
        body += (f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffd43b" stroke="#e67700" '
                 f'stroke-width="3" opacity="0.55"/>\n'
                 f'  <rect x="{cx - r * 0.2:.1f}" y="{cy - r * 0.55:.1f}" width="{r * 0.4:.1f}" '
                 f'height="{r * 1.1:.1f}" rx="{r * 0.2:.1f}" fill="#e67700" opacity="0.55"/>\n')
    write("CoinsPage.svg", svg(480, 800, "the coins page: a golden board with a red ribbon for "
                               "the title and coins lying about",
                               body + rib,
                               gradient("board", colour[0], colour[1]) + rib_defs))


def strip():
    body = (f'  <rect x="3" y="3" width="474" height="76" rx="22" fill="url(#face)" '
            f'stroke="#ffffff" stroke-width="3"/>\n'
            f'  <rect x="12" y="9" width="456" height="14" rx="7" fill="#ffffff" opacity="0.2"/>\n'
            f'  <circle cx="30" cy="40" r="21" fill="#ffffff"/>\n'
            f'  <g transform="translate(15 25)">{icon_no_signal("#1c7ed6")}</g>\n')
    write("NoConnection.svg", svg(480, 80, "the advert strip without a connection: a friendly "
                                  "sky-blue strip with a crossed-out signal", body,
                                  gradient("face", "#4dabf7", "#1864ab")))


def pause_panel():
    panel = gradient("panel", "#4dabf7", "#1971c2")
    rib, rib_defs = ribbon(420, 52, 18, ("#845ef7", "#5f3dc4", "#3f22a8"))
    body = (f'  <rect x="14" y="18" width="400" height="360" rx="30" fill="{SHADOW}" '
            f'opacity="0.35"/>\n'
            f'  <rect x="10" y="10" width="400" height="360" rx="30" fill="url(#panel)" '
            f'stroke="#ffffff" stroke-width="6"/>\n'
            f'  <rect x="22" y="22" width="376" height="336" rx="22" fill="none" '
            f'stroke="#ffffff" stroke-width="2" opacity="0.25"/>\n' + rib +
            f'  <rect x="44" y="284" width="332" height="72" rx="20" fill="#0b3d73" '
            f'opacity="0.35"/>\n')
    write("PanelPause.svg", svg(420, 380, "the pause panel: sky blue with a violet ribbon over "
                                "its buttons, and a well for the control switch", body,
                                panel + rib_defs))


def main():
    logo()
    plaque("WorldNote.svg", 300, 72, COLOURS["gold"], "the play button's place once world 2 is "
           "open: a golden plate saying to pick a level", icon_globe)
    plaque("NewWorldHint.svg", 300, 34, COLOURS["rose"], "the hint that a new world is open")
    plaque("PageTitle.svg", 300, 40, ("#5c3ec2", "#3b2a7a", "#000000"),
           "a level page's title plate")
    plaque("Progress.svg", 200, 40, ("#5c3ec2", "#3b2a7a", "#f59f00"), "a level page's "
           "progress: the stars won of the world's", lambda c: f'<path d="{star_path(16, 17, 14)}" '
           f'fill="#ffd43b" stroke="{c}" stroke-width="2.5" stroke-linejoin="round"/>')
    plaque("Hard.svg", 100, 40, ("#ff8787", "#c92a2a", "#7d1515"), "world 3's hard label")
    plaque("CoinTotal.svg", 300, 60, ("#ffffff", "#fff3bf", "#e67700"), "the coins page's total",
           lambda c: icon_coin(c))
    button("PlayStart.svg", 300, 72, "green", "the play button: start world 1", icon_play)
    button("PlayContinue.svg", 300, 72, "green", "the play button: continue world 1",
           icon_continue)
    button("PlayWorld3.svg", 300, 72, "violet", "the play button: play world 3", icon_play)
    button("Levels.svg", 300, 56, "blue", "the main menu's levels button", icon_grid)
    button("Coins.svg", 300, 56, "gold", "the main menu's coins button", icon_coin)
    button("ControlsTilt.svg", 300, 56, "violet", "the control switch: tilt", icon_tilt)
    button("ControlsButtons.svg", 300, 56, "violet", "the control switch: buttons", icon_pad)
    button("SoundOn.svg", 300, 56, "lime", "the sound switch: on",
           lambda c: icon_speaker(c, True))
    button("SoundOff.svg", 300, 56, "grey", "the sound switch: off",
           lambda c: icon_speaker(c, False))
    button("Share.svg", 300, 56, "cyan", "the share button", icon_mail)
    button("Quit.svg", 300, 56, "rose", "the quit button", icon_door)
    button("BackMenu.svg", 200, 56, "blue", "a level page's way back to the menu", icon_home)
    button("Back.svg", 200, 56, "blue", "a level page's way back a world",
           lambda c: icon_arrow(c, True))
    button("Next.svg", 200, 56, "green", "a level page's way on to the next world",
           lambda c: icon_arrow(c, False), side="right")
    button("Return.svg", 300, 56, "blue", "the coins page's way back",
           lambda c: icon_arrow(c, True))
    for index in range(4):
        coin_pile(f"Buy{index + 1}.svg", PILE_SIZE, index * 2 + 1 if index < 3 else 6)
    button("Retry.svg", 100, 60, "green", "the advert strip's retry button")
    button("Close.svg", 80, 60, "grey", "the advert strip's close button")
    button("QuitGame.svg", 300, 56, "rose", "the pause screen's quit button", icon_door)
    body, defs = pill_body(52, 40, "rose", radius=15)
    body += f'  <g transform="translate(12 5) scale(0.875)">{icon_close("#ffffff")}</g>\n'
    write("CloseTick.svg", svg(52, 40, "the quit dialog's close button: a white X", body, defs))
    for world in WORLDS:
        level_page(world)
    badges()
    coins_page()
    strip()
    pause_panel()


if __name__ == "__main__":
    main()
