#!/usr/bin/env python3
"""Spreads the about window's credit sentence out for its self-assembling text box.

The words are joined by points and the blanks are dealt out as evenly as they go
over the gaps between the characters, so that the box first deletes the blanks one
at a time from the left and then turns the points into blanks.

    tools/spread_sentence.py "It was made by Reza Nami at Talvex Soft" 314

prints the spread-out sentence as C++ string pieces, one word a line, ready for
src/info/about_texts.h, and its counts on standard error.
"""
import sys


def spread(sentence: str, blanks: int) -> str:
    joined = ".".join(sentence.split())
    gaps = len(joined) - 1
    out = []
    for i, c in enumerate(joined):
        out.append(c)
        if i < gaps:
            out.append(" " * ((i + 1) * blanks // gaps - i * blanks // gaps))
    return "".join(out)


def main() -> None:
    sentence = sys.argv[1]
    blanks = int(sys.argv[2])
    text = spread(sentence, blanks)
    pieces = []
    piece = ""
    for c in text:
        piece += c
        if c == ".":
            pieces.append(piece)
            piece = ""
    pieces.append(piece)
    for p in pieces:
        print(f'        "{p}"')
    print(f"length {len(text)}, blanks {text.count(' ')}, points {text.count('.')}", file=sys.stderr)


if __name__ == "__main__":
    main()
