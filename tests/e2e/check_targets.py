#!/usr/bin/env python3
"""check_targets.py OUTDIR: every link of the non-HTML outputs leads somewhere.

Looks in the folders of OUTDIR that were written: xml/ (each refid names an
id of some file), docbook/ (each linkend names an xml:id), latex/ (each
\\hyperlink names a \\hypertarget), and the help indexes of html/ (each
keyword and section of index.qhp, and each entry of index.hhk, names a
written page and an id or name on it; no two Qt keywords share an id).
Prints one line per fault and a last line "N targets, M dead"; exits with
status 1 when a link is dead. The HTML pages themselves are check_site.py's.
"""
import html
import os
import re
import sys
from urllib.parse import unquote, urlsplit

XML_ID = re.compile(rb'\bid="([^"]*)"')
XML_REFID = re.compile(rb'\brefid="([^"]*)"')
DB_ID = re.compile(rb'\bxml:id="([^"]*)"')
DB_LINKEND = re.compile(rb'\blinkend="([^"]*)"')
TEX_TARGET = re.compile(rb"\\hypertarget\{([^}]*)\}")
TEX_LINK = re.compile(rb"\\hyperlink\{([^}]*)\}")
HTML_ANCHOR = re.compile(rb'\b(?:id|name)="([^"]*)"')
QHP_KEYWORD = re.compile(r'<keyword name="[^"]*" id="([^"]*)" ref="([^"]*)"')
QHP_SECTION = re.compile(r'<section title="[^"]*" ref="([^"]*)"')
HHK_LOCAL = re.compile(r'<param name="Local" value="([^"]*)"')


def files(root, suffix):
    for dirpath, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(suffix):
                path = os.path.join(dirpath, name)
                with open(path, "rb") as f:
                    yield path, f.read()


def check_pairs(root, suffix, defined, used, what, faults):
    """Links of the files under root named by the `used` pattern, each of
    which must be one of the ids the `defined` pattern finds."""
    ids = set()
    links = []
    for path, data in files(root, suffix):
        ids.update(defined.findall(data))
        links.extend((path, m) for m in used.findall(data))
    for path, link in links:
        if link not in ids:
            faults.append("%s: %s %s has no target" % (os.path.relpath(path, root), what, link.decode(errors="replace")))
    return len(links)


def check_help_index(html_dir, name, pattern, faults, anchors):
    path = os.path.join(html_dir, name)
    if not os.path.isfile(path):
        return 0
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    count = 0
    for m in pattern.finditer(text):
        count += 1
        ref = html.unescape(m.group(m.lastindex))
        parts = urlsplit(ref)
        page = os.path.normpath(os.path.join(html_dir, unquote(parts.path)))
        if not os.path.isfile(page):
            faults.append("%s: %s: no such page" % (name, ref))
            continue
        if parts.fragment:
            if page not in anchors:
                with open(page, "rb") as f:
                    anchors[page] = set(a.decode(errors="replace") for a in HTML_ANCHOR.findall(f.read()))
            if unquote(parts.fragment) not in anchors[page]:
                faults.append("%s: %s: no anchor on the page" % (name, ref))
    return count


def check_keyword_ids(html_dir, faults):
    path = os.path.join(html_dir, "index.qhp")
    if not os.path.isfile(path):
        return
    seen = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        for m in QHP_KEYWORD.finditer(f.read()):
            if m.group(1) in seen:
                faults.append("index.qhp: keyword id %s twice" % m.group(1))
            seen.add(m.group(1))


def main():
    out = os.path.abspath(sys.argv[1])
    faults = []
    count = 0
    sub = lambda name: os.path.join(out, name)
    if os.path.isdir(sub("xml")):
        count += check_pairs(sub("xml"), ".xml", XML_ID, XML_REFID, "refid", faults)
    if os.path.isdir(sub("docbook")):
        count += check_pairs(sub("docbook"), ".xml", DB_ID, DB_LINKEND, "linkend", faults)
    if os.path.isdir(sub("latex")):
        count += check_pairs(sub("latex"), ".tex", TEX_TARGET, TEX_LINK, "hyperlink", faults)
    if os.path.isdir(sub("html")):
        anchors = {}
        count += check_help_index(sub("html"), "index.qhp", QHP_KEYWORD, faults, anchors)
        count += check_help_index(sub("html"), "index.qhp", QHP_SECTION, faults, anchors)
        count += check_help_index(sub("html"), "index.hhk", HHK_LOCAL, faults, anchors)
        check_keyword_ids(sub("html"), faults)
    for f in faults:
        print(f)
    print("%d targets, %d dead" % (count, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
