#!/usr/bin/python3
"""Counts of lumeira-cli search held to a count of its own over the real editions.

The count here is written from the search rules alone, with nothing of the
program's: the word, folded unless exact, found left to right in the verse
text, the next looked for after the end of the last; never in a heading line,
never starting on a digit; in whole-word mode with no letter or digit on
either side. Usage: search_counts_test.py LUMEIRA_CLI APPDIR
"""
import re
import subprocess
import sys

FOLD_FROM = "ÑñQWERTYUIOPASDFGHJKLZXCVBNMáàãâäéèêëíìîïóòôõöúùûÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛçÇ"
FOLD_TO = "nnqwertyuiopasdfghjklzxcvbnmaaaaaeeeeiiiiooooouuuaaaaaeeeeiiiiooooouuucc"
FOLD = bytes.maketrans(FOLD_FROM.encode("cp1252"), FOLD_TO.encode("cp1252"))
# Letters and digits of Windows-1252.
WORD_BYTES = (
    set(b"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
    | {c for c in range(0xC0, 0x100) if c not in (0xD7, 0xF7)}
    | set("ƒŠŒŽšœžŸªµº".encode("cp1252"))
)

EDITION_FILES = {2: "biblia_ing.dat", 3: "biblia_es.dat"}


def count(text, word, exact=False, whole=False, scope="all"):
    """Occurrences and verses (distinct lines) of word in an edition's text."""
    readable = text if exact else text.translate(FOLD)
    # Heading lines and the Testament marker never match: blanked out with a
    # byte no word holds.
    readable = re.sub(rb">[^\r]*", lambda m: b"\0" * len(m.group(0)), readable)
    readable = readable.replace(b"+", b"\0")
    w = word.encode("cp1252")
    if not exact:
        w = w.translate(FOLD)
    plus = text.find(b"+")
    low, high = 0, len(text)
    if scope == "ot" and plus >= 0:
        high = plus
    if scope == "nt" and plus >= 0:
        low = plus
    hits, lines = 0, set()
    at = readable.find(w, low)
    while at != -1 and at + len(w) <= high:
        counts = not text[at : at + 1].isdigit()
        if counts and whole:
            before = text[at - 1] if at > 0 else None
            after = text[at + len(w)] if at + len(w) < len(text) else None
            counts = before not in WORD_BYTES and after not in WORD_BYTES
        if counts:
            hits += 1
            lines.add(text.rfind(b"\n", 0, at))
            at = readable.find(w, at + len(w))
        else:
            at = readable.find(w, at + 1)
    return hits, len(lines)


def cli_count(cli, appdir, edition, word, exact, whole, scope):
    args = [cli, "search", word, "--edition", str(edition), "--appdir", appdir, "--scope", scope]
    if exact:
        args.append("--exact")
    if whole:
        args.append("--whole")
    run = subprocess.run(args, capture_output=True)
    found = re.search(rb" (\d+) Ocorr\.\. em (\d+) Vers\.\.\s*$", run.stdout)
    if found:
        return int(found.group(1)), int(found.group(2))
    if b"Not found" in run.stdout + run.stderr:
        return 0, 0
    raise RuntimeError(f"{args}: exit {run.returncode}: {run.stdout[-300:]!r} {run.stderr!r}")


CASES = [
    # edition, word, exact, whole, scope
    (2, "manuel", False, False, "all"),  # Immanuel, Emmanuel
    (2, "lowed", False, False, "all"),  # followed
    (2, "love", False, False, "all"),
    (2, "love", False, True, "nt"),
    (2, "the", False, False, "all"),
    (2, "and", False, True, "all"),
    (2, "ss", False, False, "ot"),
    (2, "LORD", True, True, "all"),
    (2, "in the beginning", False, False, "all"),
    (2, "ee", False, False, "all"),
    (3, "quien", False, True, "all"),  # ¿Quién, (quien
    (3, "quien", False, False, "all"),
    (3, "dios", False, True, "all"),
    (3, "jesús", False, True, "nt"),
    (3, "Señor", True, False, "all"),
    (3, "ll", False, False, "all"),
]


def main():
    cli, appdir = sys.argv[1], sys.argv[2]
    texts = {}
    for edition, name in EDITION_FILES.items():
        try:
            with open(f"{appdir}/{name}", "rb") as f:
                texts[edition] = f.read()
        except OSError:
            pass
    if not texts:
        print("SKIP: no King James or Spanish edition in", appdir)
        return 77
    passed = failed = 0
    for edition, word, exact, whole, scope in CASES:
        if edition not in texts:
            continue
        expected = count(texts[edition], word, exact, whole, scope)
        got = cli_count(cli, appdir, edition, word, exact, whole, scope)
        label = f"edition {edition} {word!r} exact={exact} whole={whole} scope={scope}"
        if got == expected:
            passed += 1
        else:
            failed += 1
            print(f"FAIL {label}: lumeira-cli {got}, independent count {expected}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
