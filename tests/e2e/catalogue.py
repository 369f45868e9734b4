"""The course's catalogue, tools/lesson_codes.txt: headings and lessons ("CODE<tab>text") in order."""

from pathlib import Path

CATALOGUE = Path(__file__).resolve().parents[2] / "tools" / "lesson_codes.txt"


def lessons():
    """(code, text) of every lesson, in course order."""
    rows = []
    for line in CATALOGUE.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#") and "\t" in line:
            code, text = line.split("\t", 1)
            rows.append((code, text))
    return rows


LESSON_CODES = [code for code, _ in lessons()]
