#!/usr/bin/env python3
"""Writes the character's poses as SVG files into assets/art/character/.

Every pose is the same little wick creature (a round orange body, a candle wick with its flame on
top) in one 64x84 view box whose origin is the point between its feet, as in the game. A pose is a
handful of numbers below: squash and lean of the body, the angles of the arms, where the feet
are, and the face. Run it again after changing a pose; the files are plain, readable SVG.
"""

import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "art" / "character"

OUTLINE = "#7a3414"
BODY_LIGHT = "#ffc067"
BODY_DARK = "#ff7b22"
LIMB = "#ff8c2e"
BOOT = "#d9480f"
INK = "#2b1b3d"


def arm(side, angle, length=12):
    """One arm from its shoulder; angle 0 hangs down, 90 points sideways, 180 up."""
    sx, sy = 13 * side, -30
    radians = math.radians(angle)
    ex = sx + side * math.sin(radians) * length
    ey = sy + math.cos(radians) * length
    return (f'  <line x1="{sx}" y1="{sy}" x2="{ex:.1f}" y2="{ey:.1f}" stroke="{OUTLINE}" '
            f'stroke-width="8" stroke-linecap="round"/>\n'
            f'  <line x1="{sx}" y1="{sy}" x2="{ex:.1f}" y2="{ey:.1f}" stroke="{LIMB}" '
            f'stroke-width="5" stroke-linecap="round"/>\n')


def foot(side, dx, dy):
    x, y = 7 * side + dx, -4 + dy
    return (f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="6.5" ry="4.5" fill="{BOOT}" '
            f'stroke="{OUTLINE}" stroke-width="1.8"/>\n')


def eyes(kind, look):
    px, py = look
    if kind == "happy":
        return "".join(
            f'  <path d="M {x - 4} -31 Q {x} -36 {x + 4} -31" fill="none" stroke="{INK}" '
            f'stroke-width="2.2" stroke-linecap="round"/>\n' for x in (-6, 6))
    if kind == "closed":
        return "".join(
            f'  <path d="M {x - 4} -32 Q {x} -29 {x + 4} -32" fill="none" stroke="{INK}" '
            f'stroke-width="2.2" stroke-linecap="round"/>\n' for x in (-6, 6))
    ry = 6.5 if kind == "wide" else 5.5
    parts = []
    for x in (-6, 6):
        parts.append(f'  <ellipse cx="{x}" cy="-32" rx="4.6" ry="{ry}" fill="#ffffff" '
                     f'stroke="{OUTLINE}" stroke-width="1.2"/>\n')
        parts.append(f'  <circle cx="{x + px:.1f}" cy="{-31 + py:.1f}" r="2.6" fill="{INK}"/>\n')
        parts.append(f'  <circle cx="{x + px + 0.9:.1f}" cy="{-32.2 + py:.1f}" r="0.9" '
                     f'fill="#ffffff"/>\n')
    return "".join(parts)


def mouth(kind):
    if kind == "open":
        return f'  <ellipse cx="0" cy="-21" rx="3.2" ry="3.8" fill="#7a1f12"/>\n'
    if kind == "grin":
        return ('  <path d="M -6 -24 Q 0 -23 6 -24 Q 5 -17 0 -17 Q -5 -17 -6 -24 Z" '
                'fill="#7a1f12"/>\n'
                '  <path d="M -3 -19 Q 0 -17.5 3 -19" fill="none" stroke="#ff7a8a" '
                'stroke-width="1.6"/>\n')
    if kind == "o":
        return '  <circle cx="0" cy="-21" r="2.2" fill="#7a1f12"/>\n'
    if kind == "flat":
        return (f'  <path d="M -3.5 -22 L 3.5 -22.6" fill="none" stroke="#7a1f12" '
                f'stroke-width="1.8" stroke-linecap="round"/>\n')
    return ('  <path d="M -4.5 -23 Q 0 -18.5 4.5 -23" fill="none" stroke="#7a1f12" '
            'stroke-width="1.9" stroke-linecap="round"/>\n')


def flame(size, tilt):
    return (f'  <g transform="translate(0 -51) rotate({tilt}) scale({size})">\n'
            f'    <path d="M 0 -16 C 6 -9 7 -3 0 0 C -7 -3 -6 -9 0 -16 Z" fill="url(#flame)" '
            f'stroke="#e8590c" stroke-width="1"/>\n'
            f'    <path d="M 0 -9 C 3 -5 3 -2 0 -0.5 C -3 -2 -3 -5 0 -9 Z" fill="#fff6bf"/>\n'
            f'  </g>\n')


def pose(name, note, squash=(1, 1), lean=0, arms=(20, 20), feet=((0, 0), (0, 0)),
         face="open", look=(0, 0), say="smile", flame_size=1.0, flame_tilt=0, shadow=True,
         rise=0, trail=False):
    sx, sy = squash
    body = [foot(-1, *feet[0]), foot(1, *feet[1])]
    body.append(arm(-1, arms[0]))
    body.append(arm(1, arms[1]))
    body.append(f'  <ellipse cx="0" cy="-27" rx="17" ry="21" fill="url(#body)" '
                f'stroke="{OUTLINE}" stroke-width="2.2"/>\n')
    body.append('  <ellipse cx="0" cy="-20" rx="10" ry="10.5" fill="#ffe3b8" opacity="0.85"/>\n')
    body.append('  <ellipse cx="-8" cy="-40" rx="4" ry="2.6" fill="#ffffff" opacity="0.45"/>\n')
    body.append('  <ellipse cx="-11.5" cy="-24.5" rx="3.2" ry="2" fill="#ff5d73" opacity="0.55"/>\n')
    body.append('  <ellipse cx="11.5" cy="-24.5" rx="3.2" ry="2" fill="#ff5d73" opacity="0.55"/>\n')
    body.append(eyes(face, look))
    body.append(mouth(say))
    body.append('  <line x1="0" y1="-47" x2="0" y2="-52" stroke="#4a2c1a" stroke-width="2.4" '
                'stroke-linecap="round"/>\n')
    body.append(flame(flame_size, flame_tilt))
    text = ['<svg xmlns="http://www.w3.org/2000/svg" width="64" height="84" '
            'viewBox="-32 -80 64 84">\n',
            f'  <!-- {note} -->\n',
            '  <defs>\n'
            '    <radialGradient id="body" cx="38%" cy="32%" r="75%">\n'
            f'      <stop offset="0" stop-color="{BODY_LIGHT}"/>\n'
            f'      <stop offset="1" stop-color="{BODY_DARK}"/>\n'
            '    </radialGradient>\n'
            '    <linearGradient id="flame" x1="0%" y1="0%" x2="0%" y2="100%">\n'
            '      <stop offset="0" stop-color="#ffd43b"/>\n'
            '      <stop offset="1" stop-color="#ff6b1a"/>\n'
            '    </linearGradient>\n'
            '  </defs>\n']
    if shadow:
        text.append('  <ellipse cx="0" cy="1" rx="15" ry="3" fill="#1b1340" opacity="0.22"/>\n')
    if trail:
        text.append('  <path d="M -10 -8 Q 0 14 10 -8 Q 0 2 -10 -8 Z" fill="#ffd43b" '
                    'opacity="0.7"/>\n')
    text.append(f'  <g transform="translate(0 {-rise}) rotate({lean} 0 -24) scale({sx} {sy})">\n')
    text.extend("  " + line for line in "".join(body).splitlines(keepends=True))
    text.append('  </g>\n</svg>\n')
    (OUT / f"{name}.svg").write_text("".join(text))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pose("Stance", "standing, looking ahead")
    pose("RunStart", "run to the left: leaning into it", lean=-10, arms=(50, -30),
         feet=((-3, -3), (4, 0)), look=(-2, 0))
    pose("Run", "run to the left: full stride", lean=-14, arms=(70, -45),
         feet=((-6, -5), (7, 0)), look=(-2.5, 0), say="open", flame_tilt=18)
    pose("RunEnd", "run to the left: braking", lean=8, arms=(-35, 60), feet=((-6, 0), (3, 0)),
         look=(-1, 0), say="o", flame_tilt=-10)
    pose("Thrown", "thrown to the left by a pusher", squash=(1.08, 0.9), lean=-28,
         arms=(120, 100), feet=((4, -6), (8, -2)), face="wide", say="o", flame_tilt=40,
         shadow=False)
    looks = [
        ("arms up, stretched", dict(squash=(0.9, 1.12), arms=(165, 165), say="open")),
        ("star jump", dict(arms=(120, 120), feet=((-5, -2), (5, -2)), face="happy", say="grin")),
        ("tucked", dict(squash=(1.05, 0.92), arms=(60, 60), feet=((3, -8), (-3, -8)),
                        face="closed", say="smile")),
        ("one fist up", dict(squash=(0.92, 1.1), arms=(20, 175), say="grin", look=(1, -2))),
        ("spin", dict(lean=-25, arms=(100, 140), feet=((4, -5), (2, 0)), face="happy",
                      say="open", flame_tilt=30)),
        ("cannonball", dict(squash=(1.1, 0.88), arms=(-20, -20), feet=((2, -7), (-2, -7)),
                            face="wide", say="o")),
        ("wave", dict(arms=(40, 150), feet=((-2, -3), (3, 0)), look=(1.5, -1))),
        ("flip", dict(lean=30, arms=(150, 110), feet=((-4, 0), (-2, -6)), face="wide",
                      say="grin", flame_tilt=-35)),
        ("kick", dict(lean=-8, arms=(90, 20), feet=((-8, -2), (6, -9)), say="open")),
        ("rocket", dict(squash=(0.88, 1.15), arms=(170, 170), feet=((2, -3), (-2, -3)),
                        face="closed", say="grin", flame_size=1.4, trail=True)),
    ]
    for number, (note, shape) in enumerate(looks, start=1):
        pose(f"JumpUp{number}", f"jump look {number}, rising: {note}", shadow=False, **shape)
    pose("JumpDown", "coming down out of a jump, feet first", squash=(1.02, 0.98), arms=(110, 110),
         feet=((-2, 2), (2, 2)), face="wide", say="o", flame_tilt=0, flame_size=1.15,
         shadow=False)
    pose("JumpDownHappy", "coming down out of a jump, pleased", arms=(80, 130), face="happy",
         say="smile", shadow=False)
    pose("Flying", "flying up, arms first", squash=(0.9, 1.12), arms=(175, 175),
         feet=((2, 2), (-2, 2)), face="closed", say="grin", flame_size=1.5, trail=True,
         shadow=False)
    pose("Flying2", "flying up, looking ahead", squash=(0.92, 1.1), arms=(165, 150),
         feet=((-2, 4), (3, 0)), say="open", flame_size=1.3, trail=True, shadow=False)
    pose("LandSquash", "landing: squashed", squash=(1.25, 0.72), arms=(110, 110),
         feet=((-3, 0), (3, 0)), face="closed", say="flat", flame_tilt=0)
    pose("LandRise", "landing: springing back", squash=(1.08, 0.92), arms=(60, 60),
         feet=((-2, 0), (2, 0)), face="happy", say="smile")
    pose("Win", "winning: beaming", arms=(40, 40), face="happy", say="grin")
    pose("WinJump", "winning: hop with arms up", arms=(160, 160), face="happy", say="grin",
         feet=((-2, -4), (2, -4)), rise=8)
    pose("WinCheer", "winning: big cheer", squash=(0.95, 1.06), arms=(150, 120), face="happy",
         say="open", flame_size=1.4)
    pose("WinWave", "winning: waving", arms=(25, 165), face="happy", say="smile", look=(1, 0))


if __name__ == "__main__":
    main()
