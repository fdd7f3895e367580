#!/usr/bin/env python3
"""check_site.py DIR: checks every page of a written HTML site.

Each .html file must close what it opens (the balance checker of
tests/unit/output/html_balance.py) and give each id once; every local
href or src must name a file that was written, and a #fragment an id or a
name in that file. A page that is an SVG image (the design overview is
one) must be well-formed XML instead, and its links count the same.
The navigation tree's and the search's .js data files are checked for the
pages they point at in the same way. Prints one line per fault and exits
with status 1 when there is one."""
import os
import re
import sys
import xml.etree.ElementTree as ElementTree
from urllib.parse import unquote, urlsplit

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unit", "output"))
from html_balance import Balance  # noqa: E402

EXTERNAL = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
# A quoted page reference in a script data file: "page.html" or "page.html#anchor".
JS_LINK = re.compile(r"""["']((?:\.\./)*[\w-][\w.-]*\.html(?:#[\w.:-]*)?)["']""")


class Page(Balance):
    """The balance checker that also collects links and anchors."""

    def __init__(self):
        super().__init__()
        self.links = []
        self.anchors = set()
        self.ids = set()

    def collect(self, attrs):
        for name, value in attrs:
            if value is None:
                continue
            if name == "id":
                if value in self.ids:
                    self.errors.append("id %s twice, again at line %d" % (value, self.getpos()[0]))
                self.ids.add(value)
            if name in ("id", "name"):
                self.anchors.add(value)
            elif name in ("href", "src"):
                self.links.append((value, self.getpos()[0]))

    def handle_starttag(self, tag, attrs):
        self.collect(attrs)
        super().handle_starttag(tag, attrs)

    def handle_startendtag(self, tag, attrs):
        self.collect(attrs)
        super().handle_startendtag(tag, attrs)


def parse_svg(data):
    """An SVG image stored as a page: well-formed, its links collected."""
    page = Page()
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as e:
        page.errors.append("SVG not well-formed: %s" % e)
        return page
    for el in root.iter():
        for name, value in el.attrib.items():
            local = name.rsplit("}", 1)[-1]
            if local == "href":
                page.links.append((value, 0))
            elif local == "id":
                page.anchors.add(value)
    return page


def parse(path):
    """The checked page; a page that is not UTF-8 is reported and read on."""
    with open(path, "rb") as f:
        data = f.read()
    if data.lstrip().startswith(b"<?xml") and b"<svg" in data[:2048]:
        return parse_svg(data)
    page = Page()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        page.errors.append("not UTF-8: %s" % e)
        text = data.decode("utf-8", errors="replace")
    page.check(text)
    return page


def main():
    root = os.path.abspath(sys.argv[1])
    pages = {}
    scripts = []
    faults = []
    for dirpath, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            if name.endswith(".html"):
                pages[path] = parse(path)
            elif name.endswith(".js") and not name.startswith("navtreeindex"):
                # The navigation index files map page names to tree paths
                # for lookups; the tree's own data files hold the links.
                scripts.append(path)
    for path, page in sorted(pages.items()):
        rel = os.path.relpath(path, root)
        faults.extend("%s: %s" % (rel, e) for e in page.errors)

    def resolve(source, link, line):
        if not link or EXTERNAL.match(link) or link.startswith("//"):
            return
        parts = urlsplit(link)
        target = source if not parts.path else os.path.normpath(
            os.path.join(os.path.dirname(source), unquote(parts.path)))
        where = "%s:%d" % (os.path.relpath(source, root), line)
        if not target.startswith(root + os.sep):
            faults.append("%s: %s points outside the output" % (where, link))
        elif not os.path.isfile(target):
            faults.append("%s: %s: no such file" % (where, link))
        elif parts.fragment and target.endswith(".html"):
            anchors = pages[target].anchors if target in pages else set()
            if unquote(parts.fragment) not in anchors:
                faults.append("%s: %s: no anchor #%s" % (where, link, parts.fragment))

    for path, page in sorted(pages.items()):
        for link, line in page.links:
            resolve(path, link, line)
    for path in scripts:
        with open(path, encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                for m in JS_LINK.finditer(line):
                    resolve(path, m.group(1), n)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
