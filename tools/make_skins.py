#!/usr/bin/env python3
"""Writes the 48 skin style sheets data/skin/1.skn … 48.skn.

Skins 1-24 are light (dark text on pale surfaces), 25-48 dark (light text on
deep surfaces); each uses its own hue so that no two skins look alike. Text
colours are picked for strong contrast with their background.
"""
import colorsys
import os
import sys

NAMES = [
    "Azure", "Teal", "Jade", "Olive", "Amber", "Copper", "Rose", "Plum",
    "Indigo", "Slate", "Sky", "Mint", "Lime", "Sand", "Coral", "Orchid",
    "Steel", "Forest", "Ocean", "Desert", "Cherry", "Lavender", "Graphite", "Pearl",
]


def rgb(h, s, l):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, l, s)
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def skin(n):
    i = (n - 1) % 24
    dark = n > 24
    hue = (i * 0.41) % 1.0  # golden-ish stride spreads neighbours apart
    sat = 0.15 if NAMES[i] in ("Graphite", "Pearl", "Slate", "Steel") else 0.55
    if not dark:
        window = rgb(hue, sat * 0.6, 0.93)
        frame = rgb(hue, sat * 0.5, 0.97)
        border = rgb(hue, sat, 0.45)
        text = rgb(hue, 0.5, 0.12)
        title = rgb(hue, sat + 0.2, 0.28)
        button = rgb(hue, sat, 0.40)
        button_hover = rgb(hue, sat, 0.32)
        button_text = "#ffffff"
        edit = "#ffffff"
    else:
        window = rgb(hue, sat * 0.7, 0.16)
        frame = rgb(hue, sat * 0.6, 0.22)
        border = rgb(hue, sat, 0.60)
        text = rgb(hue, 0.25, 0.94)
        title = rgb(hue, sat + 0.2, 0.80)
        button = rgb(hue, sat, 0.72)
        button_hover = rgb(hue, sat, 0.82)
        button_text = rgb(hue, 0.6, 0.10)
        edit = rgb(hue, sat * 0.4, 0.97)
    kind = "dark" if dark else "light"
    return f"""/* Talvex skin {n}: {NAMES[i]} {kind} */
QWidget {{ color: {text}; }}
QMainWindow, QDialog, QWidget#Frm1, QWidget#FrmTest, QWidget#Frmbackup {{ background-color: {window}; }}
QFrame[panel="true"], QGroupBox {{ background-color: {frame}; border: 2px solid {border}; border-radius: 6px; }}
QGroupBox {{ margin-top: 14px; padding-top: 6px; }}
QGroupBox::title {{ subcontrol-origin: margin; subcontrol-position: top right; padding: 0 6px; color: {title}; }}
QLabel {{ background: transparent; border: none; }}
QLabel[role="title"] {{ color: {title}; font-weight: bold; }}
QLabel[role="hint"] {{ background-color: {frame}; border: 1px solid {border}; border-radius: 4px; padding: 2px 6px; }}
QPushButton {{ background-color: {button}; color: {button_text}; border: 1px solid {border}; border-radius: 5px; padding: 3px 8px; }}
QPushButton:hover {{ background-color: {button_hover}; }}
QPushButton:pressed {{ background-color: {border}; }}
QPushButton:disabled {{ background-color: {frame}; color: {border}; }}
QLineEdit, QPlainTextEdit, QTextEdit, QComboBox {{ background-color: {edit}; color: #111111; border: 1px solid {border}; border-radius: 3px; padding: 1px 3px; }}
QComboBox QAbstractItemView {{ background-color: {edit}; color: #111111; selection-background-color: {button}; selection-color: {button_text}; }}
QCheckBox, QRadioButton {{ background: transparent; color: {text}; spacing: 6px; }}
QCheckBox::indicator, QRadioButton::indicator {{ width: 13px; height: 13px; border: 2px solid {border}; background-color: {edit}; }}
QCheckBox::indicator {{ border-radius: 3px; }}
QRadioButton::indicator {{ border-radius: 8px; }}
QCheckBox::indicator:checked, QRadioButton::indicator:checked {{ background-color: {button}; border-color: {text}; }}
QCheckBox::indicator:indeterminate {{ background-color: {border}; }}
"""


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "skin")
    os.makedirs(out, exist_ok=True)
    for n in range(1, 49):
        with open(os.path.join(out, f"{n}.skn"), "w", encoding="utf-8", newline="\n") as f:
            f.write(skin(n))


if __name__ == "__main__":
    main()
