#!/usr/bin/env python3
"""Writes the 48 skin style sheets data/skin/1.skn ... 48.skn.

Skins 1-24 are light (dark text on pale surfaces), 25-48 dark (light text on
deep surfaces); each uses its own hue so that no two skins look alike.

Every text a skin colours is readable: its contrast ratio against what lies
behind it (WCAG 2 relative luminance) is at least 4.5:1. That holds for labels
on windows, panels and group boxes, titles, the hint bar, button captions in
every state (normal, hover, pressed, disabled), boxes and their selections,
lists and their headers, check and option texts, menus, tooltips and the
scroll-bar arrows. Colours that fall short are moved away from their
background until they pass; the script stops with an error if one cannot.

The platform's dialogs (file, print, message and input boxes) open inside a
skinned window and would otherwise take the skin's text colour onto their own
white lists. Every skin therefore ends with a block that gives them one
neutral look of their own: dark text on light surfaces, the same in all 48.
"""
import colorsys
import os
import sys

NAMES = [
    "Azure", "Teal", "Jade", "Olive", "Amber", "Copper", "Rose", "Plum",
    "Indigo", "Slate", "Sky", "Mint", "Lime", "Sand", "Coral", "Orchid",
    "Steel", "Forest", "Ocean", "Desert", "Cherry", "Lavender", "Graphite", "Pearl",
]

# What the checks ask of every text, with a small margin so that rounding a
# colour to two hex digits never takes it below 4.5.
MIN_RATIO = 4.5
TARGET_RATIO = 4.6

# The platform dialogs that get the neutral look.
DIALOGS = [
    "QFileDialog", "QMessageBox", "QInputDialog", "QPrintDialog",
    "QPageSetupDialog", "QPrintPreviewDialog", "QProgressDialog",
]


def hex_colour(r, g, b):
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def rgb(h, s, l):
    return hex_colour(*colorsys.hls_to_rgb(h % 1.0, max(0.0, min(1.0, l)), s))


def channels(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def luminance(colour):
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in channels(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    hi, lo = max(la, lb), min(la, lb)
    return (hi + 0.05) / (lo + 0.05)


def readable(colour, backgrounds, target=TARGET_RATIO):
    """The colour, darkened or lightened in its own hue until it reaches the
    target ratio against every background (all lie on the same side of it)."""
    h, l, s = colorsys.rgb_to_hls(*channels(colour))
    darker = sum(luminance(b) for b in backgrounds) / len(backgrounds) > 0.18
    step = -0.01 if darker else 0.01
    candidate = colour
    while min(contrast(candidate, b) for b in backgrounds) < target:
        l += step
        if l < 0 or l > 1:
            raise SystemExit(f"no readable colour for {colour} on {backgrounds}")
        candidate = rgb(h, s, l)
    return candidate


def behind(colour, text, target=TARGET_RATIO):
    """The background colour moved away from the text until the text reads on it."""
    h, l, s = colorsys.rgb_to_hls(*channels(colour))
    step = -0.01 if luminance(text) > 0.18 else 0.01
    candidate = colour
    while contrast(candidate, text) < target:
        l += step
        if l < 0 or l > 1:
            raise SystemExit(f"no background for {text} near {colour}")
        candidate = rgb(h, s, l)
    return candidate


def shade(colour, change):
    """The colour with its lightness changed by `change` (from -1 to 1)."""
    h, l, s = colorsys.rgb_to_hls(*channels(colour))
    return rgb(h, s, l + change)


def skin_colours(n):
    i = (n - 1) % 24
    dark = n > 24
    hue = (i * 0.41) % 1.0  # golden-ish stride spreads neighbours apart
    sat = 0.15 if NAMES[i] in ("Graphite", "Pearl", "Slate", "Steel") else 0.55
    c = {"dark": dark, "name": NAMES[i]}
    if not dark:
        c["window"] = rgb(hue, sat * 0.6, 0.93)
        c["frame"] = rgb(hue, sat * 0.5, 0.97)
        c["border"] = rgb(hue, sat, 0.45)
        c["text"] = rgb(hue, 0.5, 0.12)
        c["title"] = rgb(hue, sat + 0.2, 0.28)
        c["button_text"] = "#ffffff"
        c["button"] = behind(rgb(hue, sat, 0.40), "#ffffff")
        c["button_hover"] = shade(c["button"], -0.07)
        c["button_pressed"] = shade(c["button"], -0.13)
        c["edit"] = "#ffffff"
        c["edit_text"] = "#111111"
        c["track"] = rgb(hue, sat * 0.4, 0.88)
        c["handle"] = rgb(hue, sat, 0.62)
        c["arrow_box"] = rgb(hue, sat * 0.5, 0.82)
        c["arrow"] = rgb(hue, 0.5, 0.18)
        c["disabled_text"] = rgb(hue, sat * 0.5, 0.45)
    else:
        c["window"] = rgb(hue, sat * 0.7, 0.16)
        c["frame"] = rgb(hue, sat * 0.6, 0.22)
        c["border"] = rgb(hue, sat, 0.60)
        c["text"] = rgb(hue, 0.25, 0.94)
        c["title"] = rgb(hue, sat + 0.2, 0.80)
        c["button_text"] = rgb(hue, 0.6, 0.10)
        c["button"] = behind(rgb(hue, sat, 0.72), c["button_text"])
        c["button_hover"] = shade(c["button"], +0.09)
        c["button_pressed"] = behind(shade(c["button"], -0.07), c["button_text"])
        c["edit"] = rgb(hue, sat * 0.4, 0.97)
        c["edit_text"] = "#111111"
        c["track"] = rgb(hue, sat * 0.5, 0.26)
        c["handle"] = rgb(hue, sat, 0.50)
        c["arrow_box"] = rgb(hue, sat * 0.6, 0.32)
        c["arrow"] = rgb(hue, 0.35, 0.90)
        c["disabled_text"] = rgb(hue, sat * 0.5, 0.62)
    # Every text against everything it is drawn on.
    c["text"] = readable(c["text"], [c["window"], c["frame"]])
    c["title"] = readable(c["title"], [c["window"], c["frame"]])
    c["disabled_text"] = readable(c["disabled_text"], [c["frame"]])
    c["arrow"] = readable(c["arrow"], [c["arrow_box"]])
    c["selection"] = c["button"]
    c["selection_text"] = c["button_text"]
    return c


def neutral_colours():
    """The one look of the platform dialogs in every skin."""
    c = {
        "window": "#f0f0f0", "frame": "#f7f7f7", "border": "#8a8a8a",
        "text": "#1a1a1a", "title": "#1a1a1a",
        "button": "#e3e3e3", "button_hover": "#d3d3d3", "button_pressed": "#c2c2c2",
        "button_text": "#1a1a1a",
        "edit": "#ffffff", "edit_text": "#111111",
        "track": "#e6e6e6", "handle": "#a8a8a8", "arrow_box": "#d6d6d6", "arrow": "#2a2a2a",
        "disabled_text": "#6b6b6b",
        "selection": "#2b5797", "selection_text": "#ffffff",
    }
    c["disabled_text"] = readable(c["disabled_text"], [c["frame"], c["window"]])
    return c


def widget_rules(c):
    """Rules for the kinds of widget that appear in windows and dialogs alike, as
    (selectors, declarations). The caller may scope them to a dialog."""
    arrow_sides = f"border-left: 4px solid {c['arrow_box']}; border-right: 4px solid {c['arrow_box']};"
    arrow_ends = f"border-top: 4px solid {c['arrow_box']}; border-bottom: 4px solid {c['arrow_box']};"
    return [
        (["QGroupBox"], f"background-color: {c['frame']}; border: 2px solid {c['border']}; border-radius: 6px; margin-top: 14px; padding-top: 6px;"),
        (["QGroupBox::title"], f"subcontrol-origin: margin; subcontrol-position: top right; padding: 0 6px; color: {c['title']};"),
        (["QLabel"], "background: transparent; border: none;"),
        (["QPushButton"], f"background-color: {c['button']}; color: {c['button_text']}; border: 1px solid {c['border']}; border-radius: 5px; padding: 3px 8px;"),
        (["QPushButton:hover"], f"background-color: {c['button_hover']}; color: {c['button_text']};"),
        (["QPushButton:pressed"], f"background-color: {c['button_pressed']}; color: {c['button_text']};"),
        (["QPushButton:disabled"], f"background-color: {c['frame']}; color: {c['disabled_text']};"),
        (["QLineEdit", "QPlainTextEdit", "QTextEdit", "QComboBox", "QAbstractSpinBox"],
         f"background-color: {c['edit']}; color: {c['edit_text']}; border: 1px solid {c['border']}; border-radius: 3px; padding: 1px 3px; selection-background-color: {c['selection']}; selection-color: {c['selection_text']};"),
        (["QAbstractItemView"],
         f"background-color: {c['edit']}; color: {c['edit_text']}; alternate-background-color: {c['edit']}; selection-background-color: {c['selection']}; selection-color: {c['selection_text']};"),
        (["QComboBox QAbstractItemView"],
         f"background-color: {c['edit']}; color: {c['edit_text']}; selection-background-color: {c['selection']}; selection-color: {c['selection_text']};"),
        (["QHeaderView::section"], f"background-color: {c['frame']}; color: {c['text']}; border: 1px solid {c['border']}; padding: 2px 4px;"),
        (["QTableCornerButton::section"], f"background-color: {c['frame']}; border: 1px solid {c['border']};"),
        (["QCheckBox", "QRadioButton"], f"background: transparent; color: {c['text']}; spacing: 6px;"),
        (["QCheckBox::indicator", "QRadioButton::indicator"], f"width: 13px; height: 13px; border: 2px solid {c['border']}; background-color: {c['edit']};"),
        (["QCheckBox::indicator"], "border-radius: 3px;"),
        (["QRadioButton::indicator"], "border-radius: 8px;"),
        (["QCheckBox::indicator:checked", "QRadioButton::indicator:checked"], f"background-color: {c['button']}; border-color: {c['text']};"),
        (["QCheckBox::indicator:indeterminate"], f"background-color: {c['border']};"),
        (["QMenu"], f"background-color: {c['frame']}; color: {c['text']}; border: 1px solid {c['border']};"),
        (["QMenu::item"], "background: transparent; padding: 3px 18px;"),
        (["QMenu::item:selected"], f"background-color: {c['selection']}; color: {c['selection_text']};"),
        (["QMenu::item:disabled"], f"background: transparent; color: {c['disabled_text']};"),
        (["QMenu::separator"], f"height: 1px; background-color: {c['border']}; margin: 3px 6px;"),
        (["QToolTip"], f"background-color: {c['frame']}; color: {c['text']}; border: 1px solid {c['border']}; padding: 2px 4px;"),
        # Scroll bars in the skin's colours, with arrows drawn as triangles of
        # the arrow colour on their own buttons.
        (["QScrollBar:vertical"], f"background-color: {c['track']}; width: 16px; margin: 16px 0 16px 0; border: none;"),
        (["QScrollBar:horizontal"], f"background-color: {c['track']}; height: 16px; margin: 0 16px 0 16px; border: none;"),
        (["QScrollBar::handle:vertical"], f"background-color: {c['handle']}; min-height: 24px; margin: 2px; border-radius: 4px;"),
        (["QScrollBar::handle:horizontal"], f"background-color: {c['handle']}; min-width: 24px; margin: 2px; border-radius: 4px;"),
        (["QScrollBar::add-page", "QScrollBar::sub-page"], "background: none;"),
        (["QScrollBar::sub-line:vertical"], f"background-color: {c['arrow_box']}; height: 16px; subcontrol-origin: margin; subcontrol-position: top; border: none;"),
        (["QScrollBar::add-line:vertical"], f"background-color: {c['arrow_box']}; height: 16px; subcontrol-origin: margin; subcontrol-position: bottom; border: none;"),
        (["QScrollBar::sub-line:horizontal"], f"background-color: {c['arrow_box']}; width: 16px; subcontrol-origin: margin; subcontrol-position: left; border: none;"),
        (["QScrollBar::add-line:horizontal"], f"background-color: {c['arrow_box']}; width: 16px; subcontrol-origin: margin; subcontrol-position: right; border: none;"),
        (["QScrollBar::up-arrow:vertical"], f"width: 0px; height: 0px; {arrow_sides} border-bottom: 6px solid {c['arrow']};"),
        (["QScrollBar::down-arrow:vertical"], f"width: 0px; height: 0px; {arrow_sides} border-top: 6px solid {c['arrow']};"),
        (["QScrollBar::left-arrow:horizontal"], f"width: 0px; height: 0px; {arrow_ends} border-right: 6px solid {c['arrow']};"),
        (["QScrollBar::right-arrow:horizontal"], f"width: 0px; height: 0px; {arrow_ends} border-left: 6px solid {c['arrow']};"),
    ]


def write_rules(rules, scope=None):
    lines = []
    for selectors, declarations in rules:
        if scope:
            selectors = [f"{d} {s}" for d in scope for s in selectors]
        lines.append(f"{', '.join(selectors)} {{ {declarations} }}")
    return "\n".join(lines) + "\n"


def skin(n):
    c = skin_colours(n)
    d = neutral_colours()
    kind = "dark" if c["dark"] else "light"
    head = f"""/* Talvex skin {n}: {c['name']} {kind} */
QWidget {{ color: {c['text']}; }}
QMainWindow, QDialog, QWidget#Frm1, QWidget#FrmTest, QWidget#Frmbackup {{ background-color: {c['window']}; }}
QFrame[panel="true"] {{ background-color: {c['frame']}; border: 2px solid {c['border']}; border-radius: 6px; }}
QLabel[role="title"] {{ color: {c['title']}; font-weight: bold; }}
QLabel[role="hint"] {{ background-color: {c['frame']}; color: {c['text']}; border: 1px solid {c['border']}; border-radius: 4px; padding: 2px 6px; }}
"""
    dialogs = f"""/* The platform's dialogs: one neutral look in every skin. */
{', '.join(DIALOGS)} {{ background-color: {d['window']}; color: {d['text']}; }}
{', '.join(f'{x} *' for x in DIALOGS)} {{ color: {d['text']}; }}
"""
    return head + write_rules(widget_rules(c)) + dialogs + write_rules(widget_rules(d), DIALOGS)


def check(n):
    """The pairs of text and background colours of skin n, each at 4.5:1 or more."""
    failures = []
    for colours, where in ((skin_colours(n), "skin"), (neutral_colours(), "dialogs")):
        c = colours
        pairs = [
            ("text", "window"), ("text", "frame"), ("title", "window"), ("title", "frame"),
            ("button_text", "button"), ("button_text", "button_hover"), ("button_text", "button_pressed"),
            ("disabled_text", "frame"), ("edit_text", "edit"), ("selection_text", "selection"),
            ("arrow", "arrow_box"),
        ]
        for fg, bg in pairs:
            ratio = contrast(c[fg], c[bg])
            if ratio < MIN_RATIO:
                failures.append(f"skin {n} {where}: {fg} {c[fg]} on {bg} {c[bg]} is {ratio:.2f}:1")
    return failures


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "skin")
    os.makedirs(out, exist_ok=True)
    failures = [f for n in range(1, 49) for f in check(n)]
    if failures:
        raise SystemExit("\n".join(failures))
    for n in range(1, 49):
        with open(os.path.join(out, f"{n}.skn"), "w", encoding="utf-8", newline="\n") as f:
            f.write(skin(n))


if __name__ == "__main__":
    main()
