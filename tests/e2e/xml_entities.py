# xml_entities.py XMLDIR [--file-members]: "kind scope" of every compound of
# the XML output and "kind scope::name" of each of its members, sorted, one a
# line. File and directory pages are no entities; with --file-members the
# members a file page lists are given with an empty scope ("function ::f").
import glob
import sys
import xml.etree.ElementTree as ET

file_members = '--file-members' in sys.argv[2:]
out = []
for path in glob.glob(sys.argv[1] + '/*.xml'):
    if path.endswith('/index.xml'):
        continue
    for c in ET.parse(path).iter('compounddef'):
        kind = c.get('kind')
        if kind == 'dir' or (kind == 'file' and not file_members):
            continue
        scope = '' if kind == 'file' else c.findtext('compoundname')
        if scope:
            out.append('%s %s' % (kind, scope))
        for m in c.iter('memberdef'):
            out.append('%s %s::%s' % (m.get('kind'), scope, m.findtext('name')))
print('\n'.join(sorted(out)))
