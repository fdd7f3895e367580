#!/usr/bin/env python3
"""check_markup.py DIR WORD: checks that the texts holding WORD stay texts.

WORD is a marker that input under test carries (say "alert("). It may be
shown, as text or inside a quoted value, but must never become markup or
code of the site:
- in an HTML page or image map: never in a tag or attribute name, in an
  event-handler attribute (on...), in a javascript: link or inside a
  <script> element;
- in a script (.js): never outside a string literal;
- in an XML file: the file is well-formed and WORD is never in an element
  or attribute name.
Prints one line per fault and exits with status 1 when there is one."""
import os
import sys
import xml.etree.ElementTree as ElementTree
from html.parser import HTMLParser


LINKS = ("href", "src", "xlink:href", "action")


class Page(HTMLParser):
    def __init__(self, word):
        super().__init__(convert_charrefs=True)
        self.word = word
        self.faults = []
        self.in_script = 0

    def fault(self, what):
        self.faults.append("line %d: %s" % (self.getpos()[0], what))

    def check_tag(self, tag, attrs):
        if self.word in tag:
            self.fault("in the tag name <%s>" % tag)
        for name, value in attrs:
            value = value or ""
            if self.word in name:
                self.fault("in the attribute name %s of <%s>" % (name, tag))
            elif self.word in value and name.startswith("on"):
                self.fault("in the event handler %s of <%s>" % (name, tag))
            elif self.word in value and name in LINKS and value.strip().lower().startswith("javascript:"):
                self.fault("in a javascript: link of <%s>" % tag)

    def handle_starttag(self, tag, attrs):
        self.check_tag(tag, attrs)
        if tag == "script":
            self.in_script += 1

    def handle_startendtag(self, tag, attrs):
        self.check_tag(tag, attrs)

    def handle_endtag(self, tag):
        if tag == "script" and self.in_script:
            self.in_script -= 1

    def handle_data(self, data):
        if self.in_script and self.word in data:
            self.fault("inside a <script> element")


def outside_strings(text):
    """The script text with its string literals and comments taken out."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            i += 1
            while i < n and text[i] != c and text[i] != "\n":
                i += 2 if text[i] == "\\" else 1
            i += 1
            out.append(c + c)
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def check_xml(path, word):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as e:
        return ["not well-formed: %s" % e]
    faults = []
    for el in root.iter():
        if word in el.tag:
            faults.append("in the element name %s" % el.tag)
        faults.extend("in the attribute name %s" % a for a in el.attrib if word in a)
    return faults


def main():
    root, word = sys.argv[1], sys.argv[2]
    faults = []
    for dirpath, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root)
            if name.endswith((".html", ".map", ".svg")) and not name.endswith(".xml"):
                with open(path, encoding="utf-8", errors="replace") as f:
                    page = Page(word)
                    page.feed(f.read())
                    page.close()
                faults.extend("%s: %s" % (rel, e) for e in page.faults)
            elif name.endswith(".js"):
                with open(path, encoding="utf-8", errors="replace") as f:
                    if word in outside_strings(f.read()):
                        faults.append("%s: outside a string" % rel)
            elif name.endswith(".xml"):
                faults.extend("%s: %s" % (rel, e) for e in check_xml(path, word))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
