# list_members.py NAME XML...: one line per member NAME of each compound
# file of the XML output, "file args | detailed text | body start line".
import os
import sys
import xml.etree.ElementTree as ET

name = sys.argv[1]
for path in sys.argv[2:]:
    for m in ET.parse(path).iter('memberdef'):
        if m.findtext('name') != name:
            continue
        doc = ''.join(m.find('detaileddescription').itertext()).strip()
        print('%s %s | %s | %s' % (os.path.basename(path), m.findtext('argsstring'), doc,
                                   m.find('location').get('bodystart')))
