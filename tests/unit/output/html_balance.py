#!/usr/bin/env python3
"""Checks that an HTML page closes every element it opens.

Keeps a stack of open elements: void elements need no end tag, and the
elements whose end tag HTML lets a writer leave out are closed implicitly
where the standard closes them. Prints every stray end tag and every element
left open, and exits with status 1 when there is one."""
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
        "track", "wbr"}
# An element closed implicitly when one of these starts inside its parent.
IMPLIED_BY = {
    "p": {"address", "article", "aside", "blockquote", "div", "dl", "fieldset", "footer", "form", "h1", "h2",
          "h3", "h4", "h5", "h6", "header", "hr", "menu", "nav", "ol", "pre", "section", "table", "ul",
          "center"},
    "li": {"li"},
    "dt": {"dt", "dd"},
    "dd": {"dt", "dd"},
    "tr": {"tr"},
    "td": {"td", "th", "tr"},
    "th": {"td", "th", "tr"},
    "option": {"option"},
}
# Elements whose end tag may be left out when the parent ends.
OPTIONAL_END = {"p", "li", "dt", "dd", "tr", "td", "th", "option", "tbody", "thead"}


class Balance(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.errors = []

    def handle_starttag(self, tag, attrs):
        if tag in VOID:
            return
        while self.stack and tag in IMPLIED_BY.get(self.stack[-1][0], ()):
            self.stack.pop()
        self.stack.append((tag, self.getpos()))

    def handle_startendtag(self, tag, attrs):
        if tag not in VOID:
            self.errors.append("self-closed <%s/> at line %d" % (tag, self.getpos()[0]))

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        names = [t for t, _ in self.stack]
        if tag not in names:
            self.errors.append("stray </%s> at line %d" % (tag, self.getpos()[0]))
            return
        while self.stack[-1][0] != tag:
            open_tag, pos = self.stack.pop()
            if open_tag not in OPTIONAL_END:
                self.errors.append("<%s> of line %d closed by </%s> at line %d" %
                                   (open_tag, pos[0], tag, self.getpos()[0]))
        self.stack.pop()

    def check(self, text):
        """Feeds the whole page; returns the errors, those left open last."""
        self.feed(text)
        self.close()
        for tag, pos in self.stack:
            if tag not in OPTIONAL_END:
                self.errors.append("<%s> of line %d left open" % (tag, pos[0]))
        return self.errors


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    checker = Balance()
    checker.check(text)
    lines = text.split("\n")
    for e in checker.errors:
        print(e)
    if checker.errors:
        print("--- the page:")
        for n, line in enumerate(lines, 1):
            print("%4d %s" % (n, line))
    return 1 if checker.errors else 0


if __name__ == "__main__":
    sys.exit(main())
