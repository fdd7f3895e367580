/*
 * Writes the symbol model as one AutoGen definitions file of nested blocks: classes and files,
 * their members, parameters, relations and references. generateDEF() prepares the directory, opens
 * the output and walks the classes, then the files. The section writers pick member lists through
 * two tables and hand the members to one shared writer, whose key names start with a prefix given
 * by the section. Short values go out in single quotes, longer ones as here-documents whose end
 * marker is fitted to the text. The file is committed after the last block.
 */
#include "output/defgen.h"

#include <string.h>

#include <string>
#include <vector>

#include "qdir.h"
#include "qgstring.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "graph/dot.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/docblockplace.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/memberlist.h"
#include "output/outputgen.h"
#include "util/util.h"

// Null is written as an empty pair of quotes, like an empty text. The value it's goes out as
// 'it\'s'.
void writeDEFString(FTextStream &t, const char *s)
{
  t << '\'';
  for (const char *p = s; p && *p; ++p)
  {
    if (*p == '\'' || *p == '\\') t << '\\';
    t << *p;
  }
  t << '\'';
}

const char *const k_endText = "_EnD_oF_dEf_TeXt_";

// A round appends a letter that no remaining line has at that place, or,
// when every letter is taken, one letter and looks again at the lines that
// still match; so the marker grows by one letter per 62 such lines at most.
QCString defHereDocMarker(const QCString &text)
{
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string marker = k_endText;
  // The pointers lead into the buffer of text, which stays unchanged until the marker is done.
  std::vector<const char *> lines; // the lines that start with the marker
  // A null text has null data and so no lines; the plain marker is returned then.
  for (const char *p = text.data(); p && *p;)
  {
    if (qstrncmp(p, marker.c_str(), (uint)marker.size()) == 0) lines.push_back(p);
    const char *e = strchr(p, '\n');
    if (e == 0) break;
    p = e + 1;
  }
  while (!lines.empty())
  {
    // Each remaining line matches the whole marker, so the byte after it is still inside the text
    // or is its closing zero. A line equal to the marker gives a line break or zero here, which
    // takes no letter out of the choice. With one line that goes on with "A", the marker gets "B".
    bool taken[256] = {};
    for (const char *l : lines) taken[(uchar)l[marker.size()]] = true;
    const char *free = letters;
    while (*free && taken[(uchar)*free]) free++;
    marker += *free ? *free : letters[0];
    // No remaining line has this letter at this place, so no line starts with the longer marker.
    if (*free) break;
    // The lines that go on with the appended letter are the ones that still start with the marker;
    // the others need no further look.
    std::vector<const char *> still;
    for (const char *l : lines)
      if (l[marker.size() - 1] == marker.back()) still.push_back(l);
    lines.swap(still);
  }
  return QCString(marker.c_str());
}

namespace
{

//! A field's value as a here-document; `head` is everything before "=".
void writeHereDoc(FTextStream &t, const QCString &head, const QCString &text)
{
  // The line break before the closing marker puts it at the start of a line even when the text
  // does not end with one.
  QCString marker = defHereDocMarker(text);
  t << head << "<<" << marker << "\n" << text << "\n" << marker << ";\n";
}

//! A documentation text as a here-document: the line markers of a text
//! joined from several blocks are for the documentation parser's line
//! count, not part of the text, and a formula is its own text, not the
//! label it is filed under.
void writeDocHereDoc(FTextStream &t, const QCString &head, const QCString &text)
{
  writeHereDoc(t, head, rawDocText(text));
}

//! A quoted value ended by ";" and a line break.
void writeQuotedLine(FTextStream &t, const QCString &head, const QCString &value)
{
  t << head;
  writeDEFString(t, value);
  t << ";\n";
}

QCString lineText(int line)
{
  QCString s;
  s.setNum(line);
  return s;
}

// Indexed by the value of MemberType, so the order must follow that enumeration. Null means that
// the member is not written: the gap at 5, the enum values, and numbers beyond the table.
const char *memberKind(MemberType t)
{
  static const char *const kinds[] = {"define", "function", "variable", "typedef",  "enum",  0,           "signal",
                                      "slot",   "friend",   "dcop",     "property", "event", "interface", "service"};
  int i = (int)t;
  return i >= 0 && i < (int)(sizeof(kinds) / sizeof(kinds[0])) ? kinds[i] : 0;
}

// The word brings its own semicolon; the caller adds the line break. The last return serves a
// value outside the enumeration.
const char *virtWord(Specifier v)
{
  switch (v)
  {
    case Normal: return "normal;";
    case Virtual: return "virtual;";
    case Pure: return "pure-virtual;";
  }
  return "normal;";
}

const char *protWord(Protection p)
{
  switch (p)
  {
    case Public: return "public;";
    case Protected: return "protected;";
    case Private: return "private;";
    case Package: return "package;";
  }
  return "public;";
}

// Writes a block for a member that uses or is used by another; key names the direction. def is the
// class or file being written and decides whether the name needs its scope.
void writeReferences(FTextStream &t, MemberSDict *dict, const QCString &memPrefix, const QCString &refPrefix,
                     const char *key, Definition *def)
{
  if (dict == 0) return;
  MemberSDict::Iterator mdi(*dict);
  for (MemberDef *rmd; (rmd = mdi.current()); ++mdi)
  {
    // A reference is given by the place of the member's body, so a member without a body has
    // nothing to write.
    if (rmd->getStartBodyLine() == -1 || rmd->getBodyDef() == 0) continue;
    t << memPrefix << key << " = {\n";
    writeQuotedLine(t, refPrefix + "id = ", rmd->getBodyDef()->getOutputFileBase() + "_1" + rmd->anchor());
    writeQuotedLine(t, refPrefix + "line = ", lineText(rmd->getStartBodyLine()));
    QCString scope = rmd->getScopeString();
    QCString name = rmd->name();
    // A member of scope "A" named "f" is written as "f" inside "A" and as "A::f" elsewhere.
    if (!scope.isEmpty() && scope != def->name()) name.prepend(scope + "::");
    writeQuotedLine(t, refPrefix + "name = ", name);
    t << "    };\n";
  }
}

// The prefix makes the key names: a class passes "sec" and gets "sec-mem-kind", a file's function
// section passes "func" and gets "func-mem-kind".
void generateDEFForMember(MemberDef *md, FTextStream &t, Definition *def, const char *prefix)
{
  MemberType type = md->memberType();
  const char *kind = memberKind(type);
  if (kind == 0) return; // enum values are listed inside their enum
  QCString memPrefix = QCString("      ") + prefix + "-mem-";
  QCString paramPrefix = "  " + memPrefix + "param-";
  QCString defPrefix = "  " + memPrefix + "def-";
  QCString refPrefix = "  " + memPrefix + "ref-";
  bool functionLike = type == MemberType_Function || type == MemberType_Signal || type == MemberType_Slot ||
                      type == MemberType_Friend || type == MemberType_DCOP;

  t << "    " << prefix << "-member = {\n";
  writeQuotedLine(t, memPrefix + "kind = ", kind);
  writeQuotedLine(t, memPrefix + "id   = ", md->getOutputFileBase() + "_1" + md->anchor());
  t << memPrefix << "virt = " << virtWord(md->virtualness()) << "\n";
  t << memPrefix << "prot = " << protWord(md->protection()) << "\n";
  if (type != MemberType_Define && type != MemberType_Enumeration)
    writeHereDoc(t, memPrefix + "type = ", replaceAnonymousScopes(md->typeString()));
  writeQuotedLine(t, memPrefix + "name = ", md->name());

  if (functionLike)
  {
    // The parameters are read anew from the declared text, so the list belongs to this block and
    // is deleted at its end. The definition's list belongs to the member and may be null; the
    // empty list then stands in so that the iterator has something to walk.
    ArgumentList *declAl = new ArgumentList;
    stringToArgumentList(md->argsString(), declAl);
    ArgumentList emptyList;
    ArgumentList *defAl = md->argumentList();
    QListIterator<Argument> defAli(defAl ? *defAl : emptyList);
    QListIterator<Argument> ali(*declAl);
    for (Argument *a; (a = ali.current()); ++ali)
    {
      // Both lists are walked in step. When the definition has fewer parameters this is null, and
      // the remaining ones are written without a definition name.
      Argument *defArg = defAli.current();
      t << memPrefix << "param = {\n";
      if (!a->attrib.isEmpty()) writeQuotedLine(t, paramPrefix + "attributes = ", a->attrib);
      if (!a->type.isEmpty()) writeHereDoc(t, paramPrefix + "type = ", a->type);
      if (!a->name.isEmpty()) writeQuotedLine(t, paramPrefix + "declname = ", a->name);
      if (defArg && !defArg->name.isEmpty() && defArg->name != a->name)
        writeQuotedLine(t, paramPrefix + "defname = ", defArg->name);
      if (!a->array.isEmpty()) writeQuotedLine(t, paramPrefix + "array = ", a->array);
      if (!a->defval.isEmpty()) writeHereDoc(t, paramPrefix + "defval = ", a->defval);
      if (defArg) ++defAli;
      t << "      }; /*" << paramPrefix << "-param */\n";
    }
    delete declAl;
  }
  else if (type == MemberType_Define && !QCString(md->argsString()).isEmpty())
  {
    if (ArgumentList *al = md->argumentList())
    {
      QListIterator<Argument> ali(*al);
      for (Argument *a; (a = ali.current()); ++ali)
      {
        t << memPrefix << "param  = {\n";
        // The name of a macro parameter is kept in the type field of its argument.
        writeQuotedLine(t, defPrefix + "name = ", a->type);
        t << "      }; /*" << defPrefix << "-param */\n";
      }
    }
  }

  if (!md->initializer().isEmpty()) writeHereDoc(t, memPrefix + "initializer = ", md->initializer());

  MemberList *enumFields = md->enumFieldList();
  if (type == MemberType_Enumeration && enumFields)
  {
    MemberListIterator emli(*enumFields);
    for (MemberDef *emd; (emd = emli.current()); ++emli)
    {
      t << memPrefix << "enum = { enum-name = " << emd->name() << ';';
      if (!emd->initializer().isEmpty())
      {
        t << " enum-value = ";
        writeDEFString(t, emd->initializer());
        t << ';';
      }
      t << " };\n";
    }
  }

  writeQuotedLine(t, memPrefix + "desc-file = ", md->getDefFileName());
  writeQuotedLine(t, memPrefix + "desc-line = ", lineText(md->getDefLine()));
  writeDocHereDoc(t, memPrefix + "briefdesc =    ", md->briefDescription());
  writeDocHereDoc(t, memPrefix + "documentation = ", md->documentation());

  writeReferences(t, md->getReferencesMembers(), memPrefix, refPrefix, "referenceto", def);
  writeReferences(t, md->getReferencedByMembers(), memPrefix, refPrefix, "referenceby", def);
  t << "    }; /* " << prefix << "-member */\n";
}

struct SectionType
{
  const char *name;
  MemberListType type;
};

// The order here is the order of the sections in the output, and a list kind needs a row here to
// be written.
const SectionType g_classSections[] = {
    {"public-type", MemberListType_pubTypes},
    {"interfaces", MemberListType_interfaces},
    {"services", MemberListType_services},
    {"public-func", MemberListType_pubMethods},
    {"public-attrib", MemberListType_pubAttribs},
    {"public-slot", MemberListType_pubSlots},
    {"signal", MemberListType_signals},
    {"dcop-func", MemberListType_dcopMethods},
    {"property", MemberListType_properties},
    {"public-static-func", MemberListType_pubStaticMethods},
    {"public-static-attrib", MemberListType_pubStaticAttribs},
    {"protected-type", MemberListType_proTypes},
    {"protected-func", MemberListType_proMethods},
    {"protected-attrib", MemberListType_proAttribs},
    {"protected-slot", MemberListType_proSlots},
    {"protected-static-func", MemberListType_proStaticMethods},
    {"protected-static-attrib", MemberListType_proStaticAttribs},
    {"private-type", MemberListType_priTypes},
    {"private-func", MemberListType_priMethods},
    {"private-attrib", MemberListType_priAttribs},
    {"private-slot", MemberListType_priSlots},
    {"private-static-func", MemberListType_priStaticMethods},
    {"private-static-attrib", MemberListType_priStaticAttribs},
    {"friend", MemberListType_friends},
    {"related", MemberListType_related},
};

// The names serve twice, as the key of the section's block and as the prefix of its members' keys.
const SectionType g_fileSections[] = {
    {"define", MemberListType_decDefineMembers},   {"prototype", MemberListType_decProtoMembers},
    {"typedef", MemberListType_decTypedefMembers}, {"enum", MemberListType_decEnumMembers},
    {"func", MemberListType_decFuncMembers},       {"var", MemberListType_decVarMembers},
};

void generateDEFClassSection(ClassDef *cd, FTextStream &t, MemberList *ml, const char *kind)
{
  if (ml == 0 || ml->count() == 0) return;
  t << "  cp-section = {\n";
  t << "    sec-kind = ";
  writeDEFString(t, kind);
  t << ";\n";
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli) generateDEFForMember(md, t, cd, "sec");
  t << "  }; /* cp-section */\n";
}

void writeRelations(FTextStream &t, BaseClassList *bcl, const char *relation)
{
  if (bcl == 0) return;
  BaseClassListIterator bcli(*bcl);
  for (BaseClassDef *bcd; (bcd = bcli.current()); ++bcli)
  {
    t << "  cp-ref     = {\n";
    t << "    ref-type = " << relation << ";\n";
    writeQuotedLine(t, "    ref-id   = ", bcd->classDef->getOutputFileBase());
    // AutoGen templates know three protections; package reads as protected.
    const char *prot = bcd->prot == Public ? "public;" : bcd->prot == Private ? "private;" : "protected;";
    t << "    ref-prot = " << prot << "\n";
    // Plain inheritance reads "non-virtual" here, unlike the "normal" that virtWord() gives for a
    // member.
    const char *virt = bcd->virt == Virtual ? "virtual;" : bcd->virt == Pure ? "pure-virtual;" : "non-virtual;";
    t << "    ref-virt = " << virt << "\n";
    t << "  };\n";
  }
}

// A class graph's nodes as a here-document; a graph with nothing beyond the
// class itself writes nothing.
void writeDEFGraph(FTextStream &t, const char *key, const DotClassGraph &graph)
{
  if (graph.isTrivial()) return;
  QGString text;
  {
    // The inner block ends the stream before the string behind it is read.
    FTextStream gt(&text);
    graph.writeDEF(gt);
  }
  writeHereDoc(t, key, QCString(text.data()));
}
void generateDEFForClass(ClassDef *cd, FTextStream &t)
{
  // Left out are classes from outside the project, those in an unnamed scope, and template
  // instances, which have a master.
  if (cd->isReference() || hasAnonymousScope(cd->name()) || cd->templateMaster() != 0) return;
  QCString kind = cd->compoundTypeString();
  t << kind << " = {\n";
  writeQuotedLine(t, "  cp-id     = ", cd->getOutputFileBase());
  writeQuotedLine(t, "  cp-name   = ", cd->name());
  writeRelations(t, cd->baseClasses(), "base");
  writeRelations(t, cd->subClasses(), "derived");

  // Counts the members first, without the lists flagged as detailed; a class whose count stays
  // zero skips its sections.
  int numMembers = 0;
  QListIterator<MemberList> mli(cd->getMemberLists());
  for (MemberList *ml; (ml = mli.current()); ++mli)
    if ((ml->listType() & MemberListType_detailedLists) == 0) numMembers += ml->count();
  if (numMembers > 0)
  {
    for (const SectionType &s : g_classSections) generateDEFClassSection(cd, t, cd->getMemberList(s.type), s.name);
  }

  writeQuotedLine(t, "  cp-filename  = ", cd->getDefFileName());
  writeQuotedLine(t, "  cp-fileline  = ", lineText(cd->getDefLine()));
  writeDocHereDoc(t, "  cp-briefdesc = ", cd->briefDescription());
  writeDocHereDoc(t, "  cp-documentation = ", cd->documentation());
  writeDEFGraph(t, "  cp-inheritancegraph = ", DotClassGraph(cd, DotNode::Inheritance));
  writeDEFGraph(t, "  cp-collaborationgraph = ", DotClassGraph(cd, DotNode::Collaboration));
  t << "}; /* " << kind << " */\n";
}

void generateDEFSection(Definition *d, FTextStream &t, MemberList *ml, const char *kind)
{
  if (ml == 0 || ml->count() == 0) return;
  t << "    " << kind << " = {\n";
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli) generateDEFForMember(md, t, d, kind);
  t << "    };\n";
}

void generateDEFForFile(FileDef *fd, FTextStream &t)
{
  if (fd->isReference()) return;
  t << "file = {\n";
  writeQuotedLine(t, "  file-id   = ", fd->getOutputFileBase());
  writeQuotedLine(t, "  file-name = ", fd->name());
  for (const SectionType &s : g_fileSections) generateDEFSection(fd, t, fd->getMemberList(s.type), s.name);
  writeQuotedLine(t, "  file-full-name  = ", fd->getDefFileName());
  writeQuotedLine(t, "  file-first-line = ", lineText(fd->getDefLine()));
  writeDocHereDoc(t, "  file-briefdesc  = ", fd->briefDescription());
  writeDocHereDoc(t, "  file-documentation = ", fd->documentation());
  t << "}; /* file */\n";
}

// Fills in the absolute output path and makes sure that it and its "def" folder exist. An empty
// option means the current directory. False tells the caller to write nothing.
bool createDefDirectory(QCString &outputDirectory)
{
  outputDirectory = options().OUTPUT_DIRECTORY;
  if (outputDirectory.isEmpty()) outputDirectory = QDir::currentDirPath().utf8();
  // The outcomes differ in who reports: a directory that could not be made gets a message here, a
  // refused one returns without a further one.
  switch (ReplaceFile::makeDirectory(outputDirectory, err))
  {
    case ReplaceFile::DirectoryReady: break;
    case ReplaceFile::DirectoryNotMade: err("Cannot create directory %s\n", outputDirectory.data()); return false;
    case ReplaceFile::DirectoryRefused: return false;
  }
  // Made absolute once the directory exists, so the later messages and the file's name do not
  // depend on the current directory.
  outputDirectory = QDir(outputDirectory).absPath().utf8();
  switch (ReplaceFile::makeDirectory(outputDirectory + "/def", err))
  {
    case ReplaceFile::DirectoryReady: return true;
    case ReplaceFile::DirectoryNotMade:
      err("Could not create def directory in %s\n", outputDirectory.data());
      return false;
    case ReplaceFile::DirectoryRefused: return false;
  }
  return false;
}

} // namespace

void generateDEF()
{
  QCString outputDirectory;
  if (!createDefDirectory(outputDirectory)) return;
  // The file takes its place at commit(); a return before that leaves no new definitions file.
  ReplaceFile f(err);
  if (!f.open(outputDirectory + "/def/lumenta.def", "Cannot open file %s for writing!\n")) return;
  FTextStream t(&f.file());
  t << "AutoGen Definitions dummy;\n";
  // A missing dictionary counts as an empty one. With neither classes nor files the output still
  // gets one value, dummy_value.
  bool anyClass = Lumenta::classSDict && Lumenta::classSDict->count() > 0;
  bool anyFile = Lumenta::inputNameList && Lumenta::inputNameList->count() > 0;
  if (anyClass || anyFile)
  {
    if (Lumenta::classSDict)
    {
      ClassSDict::Iterator cli(*Lumenta::classSDict);
      for (ClassDef *cd; (cd = cli.current()); ++cli) generateDEFForClass(cd, t);
    }
    if (Lumenta::inputNameList)
    {
      // One file name can stand for several files in different folders, hence the inner walk.
      FileNameListIterator fnli(*Lumenta::inputNameList);
      for (FileName *fn; (fn = fnli.current()); ++fnli)
      {
        FileNameIterator fni(*fn);
        for (FileDef *fd; (fd = fni.current()); ++fni) generateDEFForFile(fd, t);
      }
    }
  }
  else
  {
    t << "dummy_value = true;\n";
  }
  // The stream lets go of the file before commit() finishes it; nothing may be written to t after
  // this.
  t.setDevice(0);
  f.commit();
}
