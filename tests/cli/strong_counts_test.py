#!/usr/bin/python3
"""The verses lumeira-cli strong lists, held to the SWORD module itself.

The module's own text comes from diatheke with Strong's numbers on
(`diatheke -o n`): a verse carries a number when one of its words has it in
its lemma. Psalm titles are left out, as the edition holds no titles.
Usage: strong_counts_test.py LUMEIRA_CLI APPDIR
"""
import os
import re
import shutil
import subprocess
import sys

MODULE = "engKJV2006eb"
NUMBERS = ("H0430", "G26", "G0026", "H7225")


def module_verses():
    """{(book index, chapter, verse): text} of the whole module, books counted from 0."""
    text = subprocess.run(
        ["diatheke", "-b", MODULE, "-o", "n", "-k", "Gen 1:1-Rev 22:21"],
        check=True, capture_output=True, text=True, encoding="utf-8").stdout
    names = []
    for name in re.findall(r"(?m)((?:I{1,3} )?[A-Z][a-z]+(?: of [A-Z][a-z]+)*) 1:1: ", text):
        if name not in names:
            names.append(name)
    alternatives = "|".join(sorted((re.escape(n) for n in names), key=len, reverse=True))
    # A verse starts a line, or follows the markup diatheke puts before it.
    starts = list(re.finditer(r"(?:(?<=\n)|(?<=> )|^)(" + alternatives + r") (\d+):(\d+): ", text))
    verses = {}
    for i, start in enumerate(starts):
        end = starts[i + 1].start() if i + 1 < len(starts) else len(text)
        body = re.sub(r"<title.*?</title>", "", text[start.end():end], flags=re.S)
        key = (names.index(start.group(1)), int(start.group(2)), int(start.group(3)))
        verses[key] = body
    return verses, names


def listed_verses(cli, appdir, number):
    """(book, chapter, verse) of the rows lumeira-cli strong prints, books in order."""
    out = subprocess.run([cli, "strong", number, "--edition", "2", "--appdir", appdir],
                         capture_output=True, text=True, encoding="utf-8")
    if out.returncode != 0:
        return None, out.stderr
    rows = re.findall(r"(?m)^\d+-(.+) (\d+)\.(\d+)(?: \[\d+\])?$", out.stdout)
    books, listed = [], set()
    for book, chapter, verse in rows:
        if book not in books:
            books.append(book)
        listed.add((book, int(chapter), int(verse)))
    return listed, out.stdout


def main():
    cli, appdir = sys.argv[1], sys.argv[2]
    if shutil.which("diatheke") is None or not os.path.exists(
            os.path.join(appdir, "biblia_ing_strong.dat")):
        print("skipped: diatheke or the King James edition's Strong's numbers are missing")
        return 77
    verses, names = module_verses()
    # The edition's book names, by the module's book order.
    edition_names = re.findall(rb">([^\r]+?) 1 \r\n", open(os.path.join(appdir, "biblia_ing.dat"),
                                                          "rb").read())
    edition_names = [n.decode("cp1252") for n in edition_names]
    failures = 0
    for number in NUMBERS:
        plain = number[0] + number[1:].zfill(4)
        pattern = re.compile(r'lemma="[^"]*strong:' + plain + r'\b')
        expected = {(edition_names[b], c, v) for (b, c, v), body in verses.items()
                    if pattern.search(body)}
        listed, output = listed_verses(cli, appdir, number)
        if listed is None:
            print(f"{number}: lumeira-cli failed: {output}")
            failures += 1
            continue
        if listed != expected:
            print(f"{number}: {len(listed)} verses listed, {len(expected)} in the module; "
                  f"missing {sorted(expected - listed)[:5]}, extra {sorted(listed - expected)[:5]}")
            failures += 1
        else:
            print(f"{number}: {len(listed)} verses, as in the module")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
