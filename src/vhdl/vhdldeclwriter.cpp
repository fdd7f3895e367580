// The VHDL declaration writer: the token formatter that writes every VHDL
// text of a declaration in its font classes with links, the prototypes and
// parameter lists, the counterpart lines of design units, the declaration
// sections of a page with one line per member, and the heading of a
// member's detailed documentation.
#include "vhdl/vhdldocgen.h"

#include <string.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/escape.h"
#include "base/substitute.h"
#include "config/config.h"
#include "config/options.h"
#include "model/arguments.h"
#include "model/classdef.h"
#include "model/filedef.h"
#include "model/groupdef.h"
#include "model/lumenta.h"
#include "model/memberdef.h"
#include "model/membergroup.h"
#include "model/membername.h"
#include "model/memberlist.h"
#include "model/namespacedef.h"
#include "model/parserintf.h"
#include "model/searchindexintf.h"
#include "model/symutil.h"
#include "config/message.h"
#include "output/outputlist.h"
#include "qregexp.h"

namespace
{

// The unit whose counterpart line was written last.
const ClassDef *g_lastUnit = 0;

// Runs `f` with HTML as the one generator switched on. The push and pop bracket the call, so the
// caller's own set of enabled generators comes back afterwards. `f` must leave by its normal end
// and keep its own pushes and pops paired, or the wrong state is restored.
template <class F>
void onlyHtml(OutputList &ol, F f)
{
  ol.pushGeneratorState();
  ol.disableAllBut(OutputGenerator::Html);
  f();
  ol.popGeneratorState();
}

// Splits a body text at its "#" marks and drops empty pieces, so leading, doubled and trailing
// marks add nothing: "#a:bit##b:bit#" gives "a:bit" and "b:bit". Callers rely on that when they
// count the pieces to decide where a line break or the end of a list goes. An empty text gives no
// pieces.
std::vector<QCString> bodyPieces(const QCString &largs)
{
  std::vector<QCString> out;
  int p = 0, i;
  QCString s = largs;
  while ((i = s.find('#', p)) != -1)
  {
    if (i > p) out.push_back(s.mid(p, i - p));
    p = i + 1;
  }
  if (p < (int)s.length()) out.push_back(s.mid(p));
  return out;
}

uint64 kindOf(const MemberDef *md) { return md->getMemberSpecifiers(); }

// The kind words of the tag file, in the order their predicates are tested.
struct TagKindRow
{
  bool (*test)(const MemberDef *);
  const char *word;
};
const TagKindRow k_tagKinds[] = {
    {VhdlDocGen::isGeneric, "generic"},
    {VhdlDocGen::isPort, "port"},
    {VhdlDocGen::isEntity, "entity"},
    {VhdlDocGen::isComponent, "component"},
    {VhdlDocGen::isVType, "type"},
    {VhdlDocGen::isConstant, "constant"},
    {VhdlDocGen::isSubType, "subtype"},
    {VhdlDocGen::isVhdlFunction, "function"},
    {VhdlDocGen::isProcedure, "procedure"},
    {VhdlDocGen::isProcess, "process"},
    {VhdlDocGen::isSignals, "signal"},
    {VhdlDocGen::isAttribute, "attribute"},
    {VhdlDocGen::isRecord, "record"},
    {VhdlDocGen::isLibrary, "library"},
    {VhdlDocGen::isPackage, "package"},
    {VhdlDocGen::isVariable, "shared variable"},
    {VhdlDocGen::isFile, "file"},
    {VhdlDocGen::isGroup, "group"},
    {VhdlDocGen::isCompInst, " instantiation"},
    {VhdlDocGen::isAlias, "alias"},
    {VhdlDocGen::isConfig, "configuration"},
};

// Writes to the shared tag file stream without testing that there is one; writeVHDLDeclaration
// checks the GENERATE_TAGFILE option before it calls.
void writeTagEntry(const MemberDef *mdef)
{
  FTextStream &t = Lumenta::tagFile;
  t << "    <member kind=\"";
  // The loop doesn't stop at the first hit. A member that matches no row gets an empty kind, so a
  // new VHDL kind that should show up in the tag file needs its own row, with a predicate that no
  // other row's kind satisfies.
  for (const TagKindRow &row : k_tagKinds)
    if (row.test(mdef)) t << row.word;
  t << "\">" << endl;
  t << "      <type>" << convertToXML(mdef->typeString()) << "</type>" << endl;
  t << "      <name>" << convertToXML(mdef->name()) << "</name>" << endl;
  t << "      <anchorfile>" << convertToXML(mdef->getOutputFileBase() + Lumenta::htmlFileExtension) << "</anchorfile>"
    << endl;
  t << "      <anchor>" << convertToXML(mdef->anchor()) << "</anchor>" << endl;
  // Subprograms have their parameters rebuilt from the argument list, in the function or the
  // procedure layout; other members give their argument text as it stands.
  QCString args;
  if (VhdlDocGen::isVhdlFunction(mdef))
    args = VhdlDocGen::convertArgumentListToString(mdef->argumentList(), true);
  else if (VhdlDocGen::isProcedure(mdef))
    args = VhdlDocGen::convertArgumentListToString(mdef->argumentList(), false);
  else
    args = mdef->argsString();
  t << "      <arglist>" << convertToXML(args) << "</arglist>" << endl;
  const_cast<MemberDef *>(mdef)->writeDocAnchorsToTagFile();
  t << "    </member>" << endl;
}

void addToSearchIndex(MemberDef *mdef)
{
  // Without a search index there is nothing to do. Otherwise the member's page and anchor are made
  // current first, since the words added next carry no target of their own.
  SearchIndexIntf *si = Lumenta::searchIndex;
  if (!si) return;
  si->setCurrentDoc(mdef, mdef->anchor(), FALSE);
  si->addWord(mdef->localName(), TRUE);
  si->addWord(mdef->qualifiedName(), FALSE);
}

// An emphasised, HTML-only link to design unit `cd` with text `text`.
void writeUnitHint(OutputList &ol, ClassDef *cd, const QCString &text)
{
  onlyHtml(ol, [&] {
    ol.startEmphasis();
    ol.writeObjectLink(cd->getReference(), cd->getOutputFileBase(), 0, text);
    ol.endEmphasis();
  });
}

// The shared start of the entity, package, component and configuration lines: the linked name, the
// column break, then the type text in bold. Callers may append a hint to the second column, which
// is why it ends with blanks.
void writeUnitLine(MemberDef *mdef, OutputList &ol)
{
  VhdlDocGen::writeLink(mdef, ol);
  ol.insertMemberAlign(false);
  ol.docify("  ");
  ol.startBold();
  ol.docify(mdef->typeString());
  ol.endBold();
  ol.docify("  ");
}

// The type text of a configuration is looked up as a unit name. If a unit is found, an HTML link
// to it follows the line; if not, the line stands without the hint.
void writeConfigurationLine(MemberDef *mdef, OutputList &ol)
{
  writeUnitLine(mdef, ol);
  ClassDef *kl = VhdlDocGen::getClass(mdef->typeString());
  if (kl) writeUnitHint(ol, kl, "<Entity " + QCString(mdef->typeString()) + ">");
}

// Writes the text of one row, without opening or closing the row itself; writeVHDLDeclaration does
// that around the call. insertMemberAlign marks the step from the first column to the second, so a
// new case should call it once, outside any bold or emphasis span. `cfname` is the output file of
// the page's container and serves the link of an instantiation. A kind without a case writes
// nothing.
void writeDeclarationLine(MemberDef *mdef, OutputList &ol, const QCString &cfname)
{
  QCString ltype = mdef->typeString();
  QCString largs = mdef->argsString();
  switch (kindOf(mdef))
  {
    case VhdlDocGen::LIBRARY:
      VhdlDocGen::writeLink(mdef, ol);
      ol.insertMemberAlign(false);
      // For a context the type text, not the argument text, carries the "#"-separated pieces.
      // writeVHDLTypeDocumentation makes the same exchange.
      if (largs == "context") VhdlDocGen::writeRecorUnit(ltype, ol, mdef);
      break;
    case VhdlDocGen::USE:
    {
      ClassDef *kl = VhdlDocGen::getClass(mdef->name());
      // A clause whose name resolves to an entity unit writes no text at all. For other names the
      // link is written, and the package hint is added when a unit of that name is known.
      if (kl && (int)kl->protection() == VhdlDocGen::ENTITY_UNIT) break;
      VhdlDocGen::writeLink(mdef, ol);
      ol.insertMemberAlign(false);
      ol.docify("  ");
      if (kl)
      {
        onlyHtml(ol, [&] {
          ol.docify(" ");
          ol.startBold();
          ol.docify("Package");
          ol.endBold();
          ol.startEmphasis();
          ol.writeObjectLink(kl->getReference(), kl->getOutputFileBase(), 0, " <" + QCString(mdef->name()) + ">");
          ol.endEmphasis();
        });
      }
      break;
    }
    case VhdlDocGen::FUNCTION:
    case VhdlDocGen::PROCEDURE:
      // Subprograms turn the columns round: the type text comes first and the linked name follows
      // with its parameters.
      ol.startBold();
      VhdlDocGen::formatString(ltype, ol, mdef);
      ol.endBold();
      ol.insertMemberAlign(false);
      ol.docify(" ");
      VhdlDocGen::writeLink(mdef, ol);
      if (mdef->argumentList())
      {
        if (kindOf(mdef) == VhdlDocGen::FUNCTION)
          VhdlDocGen::writeFunctionProto(ol, mdef->argumentList(), mdef);
        else
          VhdlDocGen::writeProcedureProto(ol, mdef->argumentList(), mdef);
      }
      break;
    case VhdlDocGen::PROCESS:
      VhdlDocGen::writeLink(mdef, ol);
      ol.insertMemberAlign(false);
      VhdlDocGen::writeProcessProto(ol, mdef->argumentList(), mdef);
      break;
    case VhdlDocGen::PORT:
    case VhdlDocGen::ALIAS:
      VhdlDocGen::writeLink(mdef, ol);
      ol.docify(" ");
      ol.insertMemberAlign(false);
      ol.docify(" ");
      ol.startBold();
      VhdlDocGen::formatString(ltype, ol, mdef);
      ol.endBold();
      ol.docify(" ");
      VhdlDocGen::formatString(largs, ol, mdef);
      break;
    case VhdlDocGen::GENERIC:
      VhdlDocGen::writeLink(mdef, ol);
      ol.docify(" ");
      ol.insertMemberAlign(false);
      ol.startBold();
      VhdlDocGen::formatString(largs, ol, mdef);
      ol.endBold();
      break;
    case VhdlDocGen::ENTITY:
    case VhdlDocGen::PACKAGE: writeUnitLine(mdef, ol); break;
    case VhdlDocGen::COMPONENT:
    {
      writeUnitLine(mdef, ol);
      ClassDef *kl = VhdlDocGen::getClass(mdef->name());
      if (kl) writeUnitHint(ol, kl, "<Entity " + QCString(mdef->name()) + "> ");
      break;
    }
    case VhdlDocGen::INSTANTIATION:
      // An argument text that begins with "function" or "package" marks an instantiated subprogram
      // or package. Its line starts with that text and puts the name in the second column, whereas
      // a component instance starts with its name and shows the instantiated unit in bold.
      if (largs.left(8) == "function" || largs.left(7) == "package")
      {
        VhdlDocGen::formatString(largs, ol, mdef);
        ol.insertMemberAlign(false);
        VhdlDocGen::writeLink(mdef, ol);
        ol.docify(" ");
        VhdlDocGen::formatString(ltype, ol, mdef);
        break;
      }
      // The link goes to the page given by `cfname` with the member's own anchor, so it stays on
      // the page of the container being written.
      ol.writeObjectLink(mdef->getReference(), cfname, mdef->anchor(), mdef->name());
      ol.insertMemberAlign(false);
      ol.docify("  ");
      ol.startBold();
      ol.docify(ltype);
      ol.endBold();
      ol.docify("  ");
      if (ClassDef *kl = VhdlDocGen::getClass(ltype)) writeUnitHint(ol, kl, "<Entity " + ltype + ">");
      break;
    case VhdlDocGen::CONFIGURATION: writeConfigurationLine(mdef, ol); break;
    case VhdlDocGen::ATTRIBUTE:
    case VhdlDocGen::SIGNAL:
    case VhdlDocGen::CONSTANT:
    case VhdlDocGen::SUBTYPE:
    case VhdlDocGen::GROUP:
    case VhdlDocGen::VHDL_FILE:
    case VhdlDocGen::SHARED_VARIABLE:
      VhdlDocGen::writeLink(mdef, ol);
      ol.docify(" ");
      ol.insertMemberAlign(false);
      VhdlDocGen::formatString(ltype, ol, mdef);
      break;
    case VhdlDocGen::TYPE:
    {
      // The argument text opens with a marker word that tells what follows. It is cut off by its
      // length before the pieces are written: "record#a:bit#b:bit" leaves "#a:bit#b:bit", which
      // becomes two lines. The tests exclude one another, so at most one of the three flags is
      // set.
      bool isRecord = largs.left(6) == "record";
      bool isUnits = !isRecord && largs.left(5) == "units";
      // A protected type lists its methods below its line, as units do.
      bool isProtected = !isRecord && !isUnits && largs.left(9) == "protected";
      if (isProtected) largs = largs.mid(9);
      ol.startBold();
      if (isRecord)
      {
        ol.docify("record: ");
        largs = largs.mid(6);
      }
      else if (isUnits)
      {
        ol.docify("units: ");
        largs = largs.mid(5);
      }
      VhdlDocGen::writeLink(mdef, ol);
      // bold closes before the column break, so each cell is whole
      ol.endBold();
      // Only HTML's column break shows as a blank; the type text has lost
      // its own leading one.
      ol.pushGeneratorState();
      ol.disable(OutputGenerator::Html);
      ol.docify(" ");
      ol.popGeneratorState();
      ol.insertMemberAlign(false);
      ol.startBold();
      // For a record the type text is left out, because its elements say it all. For units and
      // protected types it comes first.
      if (!isRecord) VhdlDocGen::formatString(ltype, ol, mdef);
      // writeRecorUnit breaks lines between pieces but not before the first, so the break after
      // the type text has to be made here. A protected type with nothing after its marker gets no
      // break, or an empty line would follow.
      if (isUnits || (isProtected && !largs.isEmpty())) ol.lineBreak(0);
      if (isRecord || isUnits || isProtected) VhdlDocGen::writeRecorUnit(largs, ol, mdef);
      ol.endBold();
      break;
    }
    case VhdlDocGen::MISCELLANEOUS:
    {
      // An empty class name asks writeSource for the short form: a link and the first lines of the
      // block, without source references.
      QCString empty;
      VhdlDocGen::writeSource(mdef, ol, empty);
      break;
    }
    case VhdlDocGen::CONSTRAINT:
    {
      VhdlDocGen::writeUCFLink(mdef, ol);
      break;
    }
    default: break;
  }
}

} // namespace

//----------------------------------------------------------------------------
// The warning for an undocumented member of a design unit

namespace
{

// A unit's member is named once, as written, with its VHDL kind and the
// unit as the reader knows it; library and use clauses are no members to
// document.
void warnIfUndocumented(const MemberDef *mdef)
{
  // Members outside a design unit, or without a VHDL kind, take the general warning of MemberDef.
  // The rest are worded here with kind and unit.
  const ClassDef *cd = mdef->getClassDef();
  uint64 kind = mdef->getMemberSpecifiers();
  if (!cd || kind == 0)
  {
    mdef->warnIfUndocumented();
    return;
  }
  if (kind == VhdlDocGen::LIBRARY || kind == VhdlDocGen::USE) return;
  // The conditions for silence: the member belongs to a group, has documentation, is extracted
  // anyway, is hidden by its protection level, or comes from a reference.
  if (mdef->getMemberGroup() || mdef->hasUserDocumentation() || options().EXTRACT_ALL ||
      !protectionLevelVisible(mdef->protection()) || mdef->isReference())
    return;
  // A unit without a protection name is called "class" in the message, so the sentence stays
  // whole.
  QCString unitWord = VhdlDocGen::getProtectionName((int)cd->protection());
  warn_undoc(mdef->getDefFileName(), mdef->getDefLine(), "Member %s (%s) of %s %s is not documented.",
             mdef->name().data(), VhdlDocGen::trVhdlType(kind, true).lower().data(),
             unitWord.isEmpty() ? "class" : unitWord.data(), VhdlDocGen::getClassName(cd).data());
}

} // namespace

//----------------------------------------------------------------------------
// The token formatter

namespace
{

// The cast matters: isalnum is undefined for negative values, which the bytes of UTF-8 text have
// where char is signed. Such bytes don't count as word characters in the "C" locale.
bool isWordChar(char c) { return isalnum((unsigned char)c) || c == '_'; }

// The bytes of the character at `p`: a character beyond ASCII is one
// sequence of UTF-8 bytes, never cut.
uint charLength(const char *d, uint p, uint len)
{
  // A lead byte is 0xc0 or above and the bytes that continue it match 10xxxxxx. The test against
  // `len` keeps a sequence cut off at the end of the text from reading past it.
  uint j = p + 1;
  if ((unsigned char)d[p] >= 0xc0)
    while (j < len && ((unsigned char)d[j] & 0xc0) == 0x80) j++;
  return j - p;
}

// The length of the token at `p` that is kept whole: a word or number, a
// string or bit-string literal, a character literal, an extended identifier
// or a compound delimiter; one character for anything else.

uint tokenLength(const char *d, uint p, uint len, bool afterName)
{
  // `afterName` settles what a tick means. In "bit'('1')" the tick after the name belongs to a
  // qualified expression; without the flag, the three characters '(' would be taken for a
  // character literal and the real literal '1' would be torn apart. The result is at least 1 on
  // each path, which the loop in writeFormatString needs in order to end.
  char c = d[p];
  // Finds the closing quote and answers the length counted from `p`, not from `from`, so a base
  // specifier before the quote is included. A doubled quote is skipped: the six characters "a""b"
  // are one literal. If no closing quote follows, the answer is 1 and the opening character stands
  // alone, so the rest of the text is still read as tokens.
  auto closing = [&](uint from, char q) -> uint {
    for (uint j = from; j < len; j++)
      if (d[j] == q)
      {
        if (j + 1 < len && d[j + 1] == q)
        {
          j++;
          continue;
        } // a doubled quote stays inside
        return j + 1 - p;
      }
    return 1;
  };
  if (isWordChar(c) || c == '#')
  {
    uint j = p;
    // A dot or a sign joins the token just when it starts with a digit: "1.5" and "1e-3" stay
    // whole, while "rec.f" and "a-3" are split. A dot also needs a digit after it. Reading d[j -
    // 2] can't go before the token: its first character is a digit, so an "e" at j - 1 is at least
    // the second character.
    while (j < len && (isWordChar(d[j]) || d[j] == '#' ||
                       (d[j] == '.' && isdigit((unsigned char)c) && j + 1 < len && isdigit((unsigned char)d[j + 1])) ||
                       ((d[j] == '+' || d[j] == '-') && isdigit((unsigned char)c) && j > p &&
                        (d[j - 1] == 'e' || d[j - 1] == 'E') && d[j - 2] != '#')))
      j++;
    // A base specifier right before a string: x"ff", 8ub"01".
    static const QRegExp base("[0-9]*[uUsS]?[bBoOxXdD]");
    // The whole word must be a base specifier, which is why the matched length is compared with
    // the word's length. x"ff" is then one token of five characters. If the string isn't closed,
    // `closing` answers 1 and the word is returned without the quote.
    int mlen = 0;
    if (j < len && d[j] == '"' && base.match(QCString(d + p, j - p), 0, &mlen) == 0 && (uint)mlen == j - p)
    {
      uint l = closing(j + 1, '"');
      if (l > 1) return l;
    }
    return j - p;
  }
  if (c == '"') return closing(p + 1, '"');
  if (c == '\\') return closing(p + 1, '\\');
  if (c == '\'' && !afterName && p + 2 < len)
  {
    // The character between the ticks may take several bytes, so its length is measured before the
    // closing tick is looked for. For '1' that is one byte and a token of three.
    uint m = charLength(d, p + 1, len);
    if (p + 1 + m < len && d[p + 1 + m] == '\'') return m + 2;
  }
  // The first operator that fits is taken, so a longer one must stand before its own beginning:
  // with "?<" ahead of "?<=", the text "?<=" would come out as "?<" and "=". Keep that order when
  // adding one.
  static const char *const compound[] = {
      "?/=", "?<=", "?>=", "=>", "<=", ":=", "/=", ">=", "**", "<>", "??", "?=", "?<", "?>", "<<", ">>"};
  for (const char *op : compound)
  {
    uint n = qstrlen(op);
    if (p + n <= len && qstrncmp(d + p, op, n) == 0) return n;
  }
  return charLength(d, p, len);
}

} // namespace

// Removes what joins a declaration's rest to its name and then hands over to writeFormatString.
// Use that function directly for text whose beginning must not be touched.
void VhdlDocGen::formatString(const QCString &s, OutputList &ol, const MemberDef *mdef)
{
  QCString qcs = s;
  // The head words of a declaration's rest, not the start of a longer name.
  for (const char *prefix : {":", "is", "IS", "of", "OF"})
  {
    // ":" is cut in any case, the words just at a word end: "of integer" becomes "integer", but
    // "offset" stays. The length is compared before at(n), as the text may consist of the word
    // alone. The prefixes are tried once each, in the order listed, and blanks are trimmed after
    // the last.
    uint n = qstrlen(prefix);
    if (qcs.left(n) == prefix && (n == 1 || qcs.length() == n || !isWordChar(qcs.at(n)))) qcs = qcs.mid(n);
  }
  writeFormatString(qcs.stripWhiteSpace(), ol, mdef);
}

// Each literal, name and compound delimiter is written whole and spaced as
// VHDL is usually written, whatever blanks the declaration's text has, so
// that the text stays the VHDL it was.
void VhdlDocGen::writeFormatString(const QCString &s, OutputList &ol, const MemberDef *mdef)
{
  enum Kind { Name, Word, Literal, Delim };
  struct Token
  {
    QCString text;
    Kind kind;
    bool space; // white space before it in the text
  };
  // The text is first cut into tokens and then written, because the blank before a token depends
  // on the one before it as well as on the token itself.
  std::vector<Token> toks;
  const uint len = s.length();
  const char *d = s.data();
  bool afterName = false, space = false;
  for (uint p = 0; p < len;)
  {
    char c = d[p];
    if (isspace((unsigned char)c))
    {
      while (p < len && isspace((unsigned char)d[p])) p++;
      space = true;
      continue;
    }
    // The token is read with `afterName` from the token before. White space leaves the flag alone,
    // so a tick is judged the same with or without a blank in front of it.
    uint n = tokenLength(d, p, len, afterName);
    QCString tok = s.mid(p, n);
    p += n;
    Kind kind = Delim;
    // Tells literals by their last character, which also catches bit strings such as x"ff" that
    // begin with a letter. A lone tick has length 1 and stays a delimiter.
    if (c == '"' || (n > 1 && (tok.at(n - 1) == '"' || (c == '\'' && n >= 3 && tok.at(n - 1) == '\''))))
      kind = Literal;
    else if (isWordChar(c) || c == '\\')
    {
      // Reserved words stand apart; types and other names take their
      // index or arguments without a blank.
      const QCString *cls = isNumber(tok) ? 0 : findKeyWord(tok);
      kind = cls && *cls == "vhdlkeyword" ? Word : Name;
    }
    // Reserved words don't set this flag, so a tick after one may open a character literal, as in
    // "when '1'". A closing bracket counts like a name, since an attribute may follow it.
    afterName = kind == Name || (kind == Delim && (c == ')' || c == ']'));
    toks.push_back({tok, kind, space});
    space = false;
  }
  auto is = [](const Token &t, const char *x) { return t.kind == Delim && t.text == x; };
  ol.startBold();
  for (size_t i = 0; i < toks.size(); i++)
  {
    const Token &t = toks[i];
    if (i > 0)
    {
      const Token &prev = toks[i - 1];
      // Starts from the blanks of the source. Compound delimiters and a preceding comma then ask
      // for a blank, and the bracket, separator, tick and dot rules come last and win. "vec ( 7
      // downto 0 )" becomes "vec(7 downto 0)" and "a<=b" becomes "a <= b". In "(<>)" the box would
      // ask for blanks on both sides, but the brackets take them away. Single operators such as
      // "+" keep the spacing they had.
      bool blank = t.space;
      bool compound = t.kind == Delim && t.text.length() > 1;
      bool prevCompound = prev.kind == Delim && prev.text.length() > 1;
      if (compound || prevCompound || is(prev, ",")) blank = true;
      if (is(prev, "(") || is(t, ")") || is(t, ",") || is(t, ";") || is(t, "'") || is(prev, "'") || is(t, ".") ||
          is(prev, ".") || (is(t, "(") && (prev.kind == Name || is(prev, ")"))))
        blank = false;
      if (blank) ol.docify(" ");
    }
    // Literals and delimiters are settled by kind, before any lookup. Words go on to the number
    // test, then the keyword table, and just what is left is looked up as a member to link.
    if (t.kind == Literal)
      startFonts(t.text, "keyword", ol);
    else if (t.kind == Delim)
      startFonts(t.text, "vhdlchar", ol);
    else if (isNumber(t.text))
      startFonts(t.text, "vhdldigit", ol);
    else if (const QCString *cls = findKeyWord(t.text))
      startFonts(t.text, cls->data(), ol);
    else
      writeStringLink(mdef, t.text, ol);
  }
  ol.endBold();
}

bool VhdlDocGen::isNumber(const QCString &s)
{
  static const QRegExp regg("[0-9][0-9eEfFbBcCdDaA_.#-+?xXzZ]*");
  if (s.isEmpty()) return false;
  int len = 0;
  // The match must start at the first character and cover the whole text. In "10ns" it covers two
  // of four characters, so that token is not a number. The empty text is refused beforehand.
  int j = regg.match(s, 0, &len);
  return j == 0 && len == (int)s.length();
}

// Looks `mem` up in the design unit that holds `mdef` and links it if that member can be linked.
// With no member, no unit or no such name, the text is written plain, so a null `mdef` is allowed
// here and in the formatters above.
void VhdlDocGen::writeStringLink(const MemberDef *mdef, QCString mem, OutputList &ol)
{
  if (mdef)
  {
    ClassDef *cd = mdef->getClassDef();
    if (cd)
    {
      MemberDef *memdef = findMember(cd->name(), mem);
      if (memdef && memdef->isLinkable())
      {
        ol.startBold();
        writeLink(memdef, ol);
        ol.endBold();
        ol.docify(" ");
        return;
      }
    }
  }
  startFonts(mem, "vhdlchar", ol);
}

//----------------------------------------------------------------------------
// Prototypes and parameter lists

namespace
{

// A function's parameter type without its mode: a function's parameters
// are all of mode in, which the writers show whether it was written or not.
QCString withoutInMode(const QCString &type)
{
  // The mode is removed when white space follows it, so "in bit" gives "bit" while "integer" stays
  // whole. The comparison ignores case, and a type text of just "in" is left as it is.
  QCString t = type.stripWhiteSpace();
  if (t.length() > 2 && qstrnicmp(t.data(), "in", 2) == 0 && isspace((unsigned char)t.at(2)))
    return t.mid(3).stripWhiteSpace();
  return t;
}

} // namespace

// One or two parameters share a line, separated by commas; from three on they stand on lines of
// their own, without commas. A null list writes nothing at all, not even the parentheses, and
// skips the exception text too.
void VhdlDocGen::writeFunctionProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef)
{
  if (!al) return;
  int len = (int)al->count();
  ol.startBold();
  ol.docify(" ( ");
  ol.endBold();
  if (len > 2) ol.lineBreak(0);
  ArgumentListIterator ali(*al);
  bool first = true;
  for (Argument *arg; (arg = ali.current()); ++ali)
  {
    ol.startBold();
    if (!first && len < 3) ol.docify(" , ");
    first = false;
    // The default value field holds the word written in front of the parameter. A leading "gen!"
    // marks a generic one: "gen!type" is shown as "generic" and then "type". writeFuncProcDocu
    // reads the same marker.
    QCString att = arg->defval;
    bool gen = att.left(4) == "gen!";
    // The formatter drops a word's trailing blank: each is written apart,
    // or the class word runs into the name.
    if (gen)
    {
      att = att.mid(4);
      formatString("generic", ol, mdef);
      ol.docify(" ");
    }
    if (!att.isEmpty())
    {
      if (findKeyWord(att))
        formatString(att, ol, mdef);
      else
        startFonts(att, "vhdlchar", ol);
      ol.docify(" ");
    }
    startFonts(arg->name + ": ", "vhdlchar", ol);
    startFonts("in ", "stringliteral", ol);
    QCString type = withoutInMode(arg->type);
    if (findKeyWord(type))
      formatString(type, ol, mdef);
    else
      startFonts(type, "vhdlchar", ol);
    if (!arg->attrib.isEmpty()) startFonts(arg->attrib, "vhdlchar", ol);
    ol.endBold();
    if (len > 2) ol.lineBreak(0);
  }
  ol.startBold();
  ol.docify(" )");
  // closed before the column break: a bold span may not cross table cells
  ol.endBold();
  const char *exp = mdef ? mdef->excpString() : 0;
  if (exp && *exp)
  {
    ol.insertMemberAlign(false);
    ol.startBold();
    ol.docify("[ ");
    ol.docify(exp);
    ol.docify(" ]");
    ol.endBold();
  }
}

// Laid out like writeFunctionProto, with a comma for up to two parameters and separate lines from
// three on, but it shows the mode that the parameter carries instead of a fixed "in".
void VhdlDocGen::writeProcedureProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef)
{
  if (!al) return;
  int len = (int)al->count();
  ol.docify("( ");
  if (len > 2) ol.lineBreak(0);
  ArgumentListIterator ali(*al);
  bool first = true;
  for (Argument *arg; (arg = ali.current()); ++ali)
  {
    ol.startBold();
    if (!first && len < 3) ol.writeChar(',');
    first = false;
    // the class is looked up by the bare word
    const QCString *cls = findKeyWord(arg->defval);
    startFonts(arg->defval + " ", cls ? cls->data() : "vhdlchar", ol);
    startFonts(arg->name + ": ", "vhdlchar", ol);
    // The mode is written unless it equals the type text, ignoring case, which would show the same
    // word twice. Null texts are replaced by "" before they are compared.
    if (qstricmp(arg->attrib.data() ? arg->attrib.data() : "", arg->type.data() ? arg->type.data() : "") != 0)
      startFonts(arg->attrib.lower(), "stringliteral", ol);
    ol.docify(" ");
    formatString(arg->type, ol, mdef);
    ol.endBold();
    if (len > 2)
    {
      ol.lineBreak(0);
      ol.docify("  ");
    }
  }
  ol.docify(" )");
}

void VhdlDocGen::writeProcessProto(OutputList &ol, const ArgumentList *al, const MemberDef *mdef)
{
  if (!al) return;
  ol.startBold();
  ol.docify(" ( ");
  ArgumentListIterator ali(*al);
  bool first = true;
  for (Argument *arg; (arg = ali.current()); ++ali)
  {
    if (!first) ol.docify(" , ");
    first = false;
    // The names go straight to writeFormatString, so signals of the unit become links and no
    // leading word is cut. A null list writes nothing, while an empty one still writes its
    // parentheses.
    writeFormatString(arg->name, ol, mdef);
  }
  ol.docify(" )");
  ol.endBold();
}

// The answer tells the caller whether the member's name heading was ended here. It is true once
// the parameter list has been written; with a null or empty list it is false and the heading is
// still open. Keep the two in step: endMemberDocName is called just on the path that answers true.
bool VhdlDocGen::writeFuncProcDocu(const MemberDef *md, OutputList &ol, const ArgumentList *al, bool)
{
  if (!al) return false;
  ol.enableAll();
  if (al->count() == 0)
  {
    ol.docify(" ( ) ");
    return false;
  }
  ol.endMemberDocName();
  ol.startParameterList(true);
  ArgumentListIterator ali(*al);
  bool first = true;
  bool proc = isProcedure(md);
  // The loop header does not advance; `++ali` stands in the body. It has to come before the name
  // cell is closed, since the code there asks whether another parameter follows.
  for (Argument *arg; (arg = ali.current());)
  {
    ol.startParameterType(first, "");
    bool gen = arg->defval.left(4) == "gen!";
    if (gen)
    {
      writeFormatString("generic", ol, md);
      ol.docify(" ");
    }
    QCString cls = gen ? arg->defval.mid(4) : arg->defval;
    if (proc || !cls.isEmpty())
    {
      startFonts(cls, "keywordtype", ol);
      ol.docify(" ");
    }
    ol.endParameterType();
    ol.startParameterName(true);
    writeFormatString(arg->name, ol, md);
    if (proc || isVhdlFunction(md)) ol.docify(" ");
    if (proc)
      startFonts(arg->attrib, "stringliteral", ol);
    else if (isVhdlFunction(md))
      startFonts("in", "stringliteral", ol);
    ol.docify(" ");
    // Man is switched off around the emphasis commands but not for the type between them, so the
    // man page gets the text without the markup. Switching it on again is in keeping with
    // enableAll at the top of the function.
    ol.disable(OutputGenerator::Man);
    ol.startEmphasis();
    ol.enable(OutputGenerator::Man);
    if (!isProcess(md)) writeFormatString(isVhdlFunction(md) ? withoutInMode(arg->type) : arg->type, ol, md);
    ol.disable(OutputGenerator::Man);
    ol.endEmphasis();
    ol.enable(OutputGenerator::Man);
    ++ali;
    if (ali.current())
    {
      // A parameter with a successor gets a comma and leaves the list open. The last one passes
      // other flags to endParameterName, which end the list.
      ol.docify(" , ");
      ol.endParameterName(false, false, false);
    }
    else
    {
      ol.endParameterName(true, false, true);
    }
    first = false;
  }
  return true;
}

// Plain text for the tag file, without links or fonts. A function's parameters read "a:bit,
// b:bit"; a procedure's also carry class and mode, as in "signal a :in bit". A null list gives an
// empty text.
QCString VhdlDocGen::convertArgumentListToString(const ArgumentList *al, bool func)
{
  QCString argString;
  if (!al) return argString;
  ArgumentListIterator ali(*al);
  bool sem = false;
  for (Argument *arg; (arg = ali.current()); ++ali)
  {
    if (sem) argString += ", ";
    sem = true;
    if (func)
      argString += arg->name + ":" + arg->type;
    else
      argString += arg->defval + " " + arg->name + " :" + arg->attrib + " " + arg->type;
  }
  return argString;
}

void VhdlDocGen::writeRecorUnit(const QCString &largs, OutputList &ol, const MemberDef *mdef)
{
  // Breaks go between the pieces and not after the last; a break before the first is up to the
  // caller. Text without a "#" is a single piece.
  std::vector<QCString> ql = bodyPieces(largs);
  for (size_t i = 0; i < ql.size(); i++)
  {
    formatString(ql[i], ol, mdef);
    if (i + 1 < ql.size()) ol.lineBreak(0);
  }
}

void VhdlDocGen::writeRecUnitDocu(const MemberDef *md, OutputList &ol, const QCString &largs)
{
  // The detailed form of writeRecorUnit: the same pieces, but as rows of a parameter list, with
  // the first and the last row flagged so that the generators can open and close it.
  std::vector<QCString> ql = bodyPieces(largs);
  ol.startParameterList(true);
  for (size_t i = 0; i < ql.size(); i++)
  {
    ol.startParameterType(i == 0, "");
    formatString(ql[i], ol, md);
    // LaTeX's item takes the piece as its label and then a name: close
    // the label and give it an empty one, or the heading does not build.
    ol.pushGeneratorState();
    ol.disableAllBut(OutputGenerator::Latex);
    ol.endParameterType();
    ol.startParameterName(false);
    ol.popGeneratorState();
    if (i + 1 == ql.size())
      ol.endParameterName(true, false, true);
    else
      ol.endParameterName(false, false, false);
  }
}

//----------------------------------------------------------------------------
// Counterpart lines and code blocks

void VhdlDocGen::writeVhdlLink(const ClassDef *ccd, OutputList &ol, QCString &type, QCString &nn, QCString &behav)
{
  // A null unit stands for "no counterpart" and writes nothing, not even the label, so callers
  // pass on the result of their lookup untested. Otherwise `nn` and `behav` are changed in place,
  // so pass copies if the texts are needed afterwards.
  if (!ccd) return;
  ol.startBold();
  ol.docify(type);
  ol.endBold();
  // A package body is registered under its package's name with "_" in front. The mark belongs to
  // the lookup and is not shown.
  nn.stripPrefix("_");
  // A unit without a page of its own (an architecture is private, a
  // package body protected, unless they are extracted) is named unlinked.
  if (ccd->isLinkable())
    ol.writeObjectLink(ccd->getReference(), ccd->getOutputFileBase(), 0, nn);
  else
    ol.docify(nn);
  if (!behav.isEmpty())
  {
    behav.prepend("  ");
    ol.startBold();
    ol.docify(behav);
    ol.endBold();
  }
  ol.lineBreak(0);
}

void VhdlDocGen::writeInlineClassLink(const ClassDef *cd, OutputList &ol)
{
  if (!cd) return;
  QCString nn = getClassName(cd);
  // A unit's protection value plus 2 is its kind constant, so the same number can be compared with
  // ENTITY, ARCHITECTURE, PACKAGE and PACKAGE_BODY. writeClassType relies on the same offset. A
  // unit of another kind finds no counterpart below and writes nothing.
  int ii = (int)cd->protection() + 2;
  QCString type;
  if (ii == ENTITY)
    type = trVhdlType(ARCHITECTURE, true);
  else if (ii == ARCHITECTURE)
    type = trVhdlType(ENTITY, true);
  else if (ii == PACKAGE_BODY)
    type = trVhdlType(PACKAGE, true);
  else if (ii == PACKAGE)
    type = trVhdlType(PACKAGE_BODY, true);
  type += " >> ";
  // RTF and Man stay off until the end of the function, where both are switched on again. A return
  // added in between would leave them off for what follows.
  ol.disable(OutputGenerator::RTF);
  ol.disable(OutputGenerator::Man);
  ClassDef *counterpart = 0;
  // The registered names lead from one unit to the other: body "_pkg" goes to "pkg", package "pkg"
  // to "_pkg", and architecture "ent::rtl" to "ent". An entity may have several architectures, so
  // it is handled apart, with a line for each.
  if (ii == PACKAGE_BODY)
  {
    QCString n = cd->name();
    n.stripPrefix("_");
    counterpart = getClass(n);
  }
  else if (ii == PACKAGE)
  {
    counterpart = getClass("_" + QCString(cd->name()));
  }
  else if (ii == ARCHITECTURE)
  {
    // an architecture is registered as entity "::" architecture
    QCString n = cd->name();
    int i = n.find("::");
    if (i > 0) counterpart = getClass(n.left(i));
  }
  if (ii == ENTITY)
  {
    QList<QCString> ql;
    // The list owns the strings that findAllArchitectures puts in it and frees them when it goes
    // out of scope; `temp` below is borrowed.
    ql.setAutoDelete(TRUE);
    findAllArchitectures(ql, cd);
    int j = (int)ql.count();
    for (int i = 0; i < j; i++)
    {
      QCString *temp = ql.at(i);
      int sep = temp->find("::");
      // The architecture's name is shown just when there are several to tell apart. With
      // "ent::rtl" and "ent::sim" the lines end in "rtl" and "sim"; with one architecture the
      // entity name is enough.
      QCString archPart = sep > 0 ? temp->mid(sep + 2) : QCString();
      QCString behav = j > 1 ? archPart : QCString();
      ClassDef *arch = getClass(*temp);
      // the entity's own name, as its architectures are filed under it
      writeVhdlLink(arch, ol, type, nn, behav);
    }
  }
  else
  {
    QCString empty;
    writeVhdlLink(counterpart, ol, type, nn, empty);
  }
  ol.enable(OutputGenerator::Man);
  ol.enable(OutputGenerator::RTF);
}

// Writes the kind of the unit in bold and hands its display name back in `cname`; the name itself
// is not written here. The answer is false in any case.
bool VhdlDocGen::writeClassType(const ClassDef *cd, OutputList &ol, QCString &cname)
{
  cname = getClassName(cd);
  ol.startBold();
  ol.writeString(trTypeString((uint64)cd->protection() + 2));
  ol.writeString(" ");
  ol.endBold();
  return false;
}

// Two forms, chosen by `cname`. Empty: a link and the beginning of the block, for a declaration
// line. Given: the whole block, then its definition and reference links under that name. The
// block's code is held in the member's documentation text. Without a parser for ".vhd" nothing is
// written.
void VhdlDocGen::writeSource(const MemberDef *mdef, OutputList &ol, const QCString &cname)
{
  ParserInterface *pIntf = Lumenta::parserManager ? Lumenta::parserManager->getParser(".vhd") : 0;
  if (!pIntf) return;
  pIntf->resetCodeParserState();
  QCString codeFragment = mdef->documentation();
  if (cname.isEmpty())
  {
    writeLink(mdef, ol);
    int fi = 0;
    int j = 0;
    do
    {
      // Looks for the fourth line feed, starting at the second character so that a leading one
      // isn't counted. If there are fewer, `fi` ends at -1 and the whole text is kept; otherwise
      // the text is cut there and "...." shows that it goes on.
      fi = codeFragment.find("\n", ++fi);
    } while (fi >= 0 && j++ < 3);
    if (fi > 0) codeFragment = codeFragment.left(fi) + "\n    ....    ";
  }
  // The highlighter expects a member's body to start with a line feed. It has to be added after
  // the shortening above, or it would shift the positions searched there.
  codeFragment.prepend("\n");
  ol.pushGeneratorState();
  ol.startCodeFragment();
  MemberDef *md = const_cast<MemberDef *>(mdef);
  pIntf->parseCode(ol, 0, codeFragment, FALSE, 0, md->getFileDef(), md->getStartBodyLine(), md->getEndBodyLine(), TRUE,
                   md, TRUE);
  ol.endCodeFragment();
  ol.popGeneratorState();
  if (cname.isEmpty()) return;
  md->writeSourceDef(ol, cname);
  md->writeSourceRefs(ol, cname);
  md->writeSourceReffedBy(ol, cname);
}

// Results go to `name` and `ret`; the argument list parameter is not filled. With `doc` the text
// is a name with optional parentheses: "foo(a)" gives name "foo" and ret "function", while plain
// "foo" leaves `ret` as the caller set it.
void VhdlDocGen::parseFuncProto(const char *text, QList<Argument> &, QCString &name, QCString &ret, bool doc)
{
  QCString s1(text);
  if (doc)
  {
    int i = s1.find("(");
    name = (i == -1 ? s1 : s1.left(i)).stripWhiteSpace();
    if (i != -1 && s1.find(")", i) != -1) ret = "function";
    return;
  }
  QCString temp = s1.stripWhiteSpace();
  int i = temp.find("(");
  int s = temp.find(QRegExp("[ \\t]"));
  if (i == -1 || i < s)
    name = getIndexWord(temp, 1);
  else if (s == -1)
    name = "";
  else
    name = temp.mid(s, i - s).stripWhiteSpace();
  // Searches from the end and ignores case, so the last "return" counts. Without one, `ret` keeps
  // the caller's value.
  int r = s1.findRev("return", -1, FALSE);
  if (r != -1)
  {
    ret = s1.mid(r + 6).stripWhiteSpace();
    deleteCharRev(ret, ';');
  }
}

//----------------------------------------------------------------------------
// Declaration sections

namespace
{

// Also looks into member groups, at any depth, and stops at the first hit. A true answer implies
// that `ml` is not null, which writeSection relies on.
bool membersHaveSpecificType(MemberList *ml, uint64 type)
{
  if (!ml) return false;
  MemberListIterator mli(*ml);
  for (MemberDef *mdd; (mdd = mli.current()); ++mli)
    if (mdd->getMemberSpecifiers() == type) return true;
  if (MemberGroupList *mgl = ml->getMemberGroupList())
  {
    MemberGroupListIterator mgli(*mgl);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
      if (membersHaveSpecificType(mg->members(), type)) return true;
  }
  return false;
}

// The kind the texts of `md` give it (a package or configuration
// instantiation, a library or use clause, a code block, a constraint), or
// its own.
uint64 kindFromTexts(const MemberDef *md)
{
  // The tests run in order and the argument text comes first, so a member with the arguments
  // "package" is an instantiation whatever its type says. The comparisons are with the whole text;
  // "misc" and "ucf_const" match in either case. `t` points into `type` and replaces a null text
  // by "".
  QCString args = md->argsString();
  QCString type = md->typeString();
  const char *t = type.data() ? type.data() : "";
  if (args == "package") return VhdlDocGen::INSTANTIATION;
  if (args == "configuration") return VhdlDocGen::CONFIGURATION;
  if (type == "library") return VhdlDocGen::LIBRARY;
  if (type == "use") return VhdlDocGen::USE;
  if (qstricmp(t, "misc") == 0) return VhdlDocGen::MISCELLANEOUS;
  if (qstricmp(t, "ucf_const") == 0) return VhdlDocGen::CONSTRAINT;
  return md->getMemberSpecifiers();
}

// The definition of a VHDL object: its type text ends where its name
// begins, and the subtype after the name stands apart from it.
void separateDefinitionArgs(MemberDef *md)
{
  // If the name is "clk", the arguments "bit" and the definition "signal clkbit", the result is
  // "signal clk bit". The definition must end in name and arguments run together. Once the blank
  // is in, that no longer holds, so a second call changes nothing.
  QCString args = md->argsString();
  QCString def = md->definition();
  if (md->memberType() != MemberType_Variable || args.isEmpty()) return;
  QCString tail = md->name() + args;
  if (def.length() < tail.length() || def.right(tail.length()) != tail) return;
  def = def.left(def.length() - args.length()) + " " + args;
  md->setDefinition(def);
}

// `text` with its "%" turned into blanks in `out`; false when it has none.
bool withBlanks(const char *text, QCString &out)
{
  // `out` is set only when the answer is true, which lets settleMember reuse one variable for
  // several texts.
  if (!text || !strchr(text, '%')) return false;
  out = substitute(QCString(text), "%", " ");
  return true;
}

// Gives a VHDL member the kind and texts its pages show, once, before any
// page is written. The front end keeps the blanks of types as "%" past the
// white-space squeezer; the texts of a constraint are those of its
// constraint file, where a "%" is one ("HIGH 50%"). A constraint's name
// carries a number that keeps it apart from the others of its name; the
// VHDL declaration lines show it without (file pages use them only with
// `vhdlPages`). Returns whether the name changed.
bool settleMember(MemberDef *md, bool vhdlPages)
{
  md->setMemberSpecifiers(kindFromTexts(md));
  if (md->getMemberSpecifiers() != VhdlDocGen::CONSTRAINT)
  {
    // the declaration and the parameters read from the texts are kept
    // as they were made
    separateDefinitionArgs(md);
    // Comes after separateDefinitionArgs, which compares the end of the definition with the
    // arguments. If the arguments lost their "%" first, they would no longer match a definition
    // that still has them.
    QCString text;
    if (withBlanks(md->typeString(), text)) md->setType(text);
    if (withBlanks(md->argsString(), text)) md->setArgsString(text);
    if (withBlanks(md->definition(), text)) md->setDefinition(text.stripWhiteSpace());
    return false;
  }
  // initUCF puts "_" and the record number behind the name, so the last "_" is the one to cut at:
  // "clk_in_7" becomes "clk_in". A second pass would cut that to "clk", so this must run once per
  // member. A name whose last "_" is its first character is kept, since nothing would be left of
  // it.
  QCString nn = md->name();
  int i = nn.findRev('_');
  if (!vhdlPages || i <= 0) return false;
  md->setName(nn.left(i));
  return true;
}

// Goes through the members of each name, leaves other languages alone and remembers whether any
// name changed. A null dictionary counts as empty.
bool settleMembers(MemberNameSDict *dict, bool vhdlPages)
{
  bool renamed = false;
  if (!dict) return renamed;
  MemberNameSDict::Iterator mni(*dict);
  for (MemberName *mn; (mn = mni.current()); ++mni)
  {
    MemberNameIterator mi(*mn);
    for (MemberDef *md; (md = mi.current()); ++mi)
      if (md->getLanguage() == SrcLangExt_VHDL && settleMember(md, vhdlPages)) renamed = true;
  }
  return renamed;
}

// The kinds of the members of `ml` and of its member groups.
void collectKinds(MemberList *ml, std::set<uint64> &kinds)
{
  if (!ml) return;
  MemberListIterator mli(*ml);
  for (MemberDef *md; (md = mli.current()); ++mli) kinds.insert(md->getMemberSpecifiers());
  if (MemberGroupList *mgl = ml->getMemberGroupList())
  {
    MemberGroupListIterator mgli(*mgl);
    for (MemberGroup *mg; (mg = mgli.current()); ++mgli) collectKinds(mg->members(), kinds);
  }
}

// The section order of a VHDL page; kinds 2 to 5 get none.
const uint64 k_sectionOrder[] = {
    VhdlDocGen::LIBRARY,       VhdlDocGen::USE,           VhdlDocGen::FUNCTION,      VhdlDocGen::COMPONENT,
    VhdlDocGen::CONSTANT,      VhdlDocGen::TYPE,          VhdlDocGen::SUBTYPE,       VhdlDocGen::GENERIC,
    VhdlDocGen::PORT,          VhdlDocGen::PROCESS,       VhdlDocGen::SIGNAL,        VhdlDocGen::ATTRIBUTE,
    VhdlDocGen::PROCEDURE,     VhdlDocGen::RECORD,        VhdlDocGen::UNITS,         VhdlDocGen::SHARED_VARIABLE,
    VhdlDocGen::VHDL_FILE,     VhdlDocGen::GROUP,         VhdlDocGen::INSTANTIATION, VhdlDocGen::ALIAS,
    VhdlDocGen::MISCELLANEOUS, VhdlDocGen::CONFIGURATION, VhdlDocGen::CONSTRAINT};

} // namespace

void VhdlDocGen::settleMembers()
{
  // Nothing is done until the VHDL definitions have been made, as the kinds and texts settled here
  // are theirs.
  if (!vhdlDefinitionsMade()) return;
  bool vhdlPages = options().OPTIMIZE_OUTPUT_VHDL;
  bool renamed = ::settleMembers(Lumenta::memberNameSDict, vhdlPages);
  // A statement of its own, because joining the two calls with || would skip the functions as soon
  // as a variable had been renamed. The leading :: picks the helper above; the plain name would
  // find this member function.
  if (::settleMembers(Lumenta::functionNameSDict, vhdlPages)) renamed = true;
  // the lookups index members by name
  if (renamed) resetLookupIndexes();
}

// Adds to `titles` the section titles that writeVhdlDeclarations would use for `ml`, in the same
// order and number. The vector is not cleared, so several lists can be gathered into one, and a
// title already in it is not repeated.
void VhdlDocGen::sectionTitles(MemberList *ml, std::vector<QCString> &titles)
{
  std::set<uint64> present;
  collectKinds(ml, present);
  for (uint64 kind : k_sectionOrder)
  {
    if (present.find(kind) == present.end()) continue;
    QCString title = trVhdlType(kind, kind == MISCELLANEOUS);
    if (std::find(titles.begin(), titles.end(), title) == titles.end()) titles.push_back(title);
  }
}

void VhdlDocGen::writeVhdlDeclarations(MemberList *ml, OutputList &ol, GroupDef *gd, ClassDef *cd, FileDef *fd,
                                       NamespaceDef *nd)
{
  // The counterpart line is written when the unit changes, so further lists of the same unit don't
  // repeat it. Calls without a unit leave the memory as it is.
  if (cd && cd != g_lastUnit)
  {
    writeInlineClassLink(cd, ol);
    g_lastUnit = cd;
  }
  // The kinds are collected in one walk, so that a long list is not
  // walked once per section.
  std::set<uint64> present;
  collectKinds(ml, present);
  for (uint64 kind : k_sectionOrder)
  {
    if (present.find(kind) == present.end()) continue;
    // the miscellaneous title is the same in both numbers
    bool singular = kind == MISCELLANEOUS;
    writeSection(ml, ol, cd, nd, fd, gd, trVhdlType(kind, singular), 0, kind);
  }
}

void VhdlDocGen::writeVHDLDeclarations(MemberList *ml, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                       GroupDef *gd, const char *title, const char *subtitle, bool, uint64 specifier)
{
  // Without this test a title would appear above an empty section. It also makes sure that `ml` is
  // not null for writeSection.
  if (!membersHaveSpecificType(ml, specifier)) return;
  writeSection(ml, ol, cd, nd, fd, gd, title, subtitle, specifier);
}

// Writes the title, the ungrouped members of the kind, and then the groups that hold any. `ml`
// must not be null and should hold at least one member of the kind; both callers check that first.
// A null title or an empty subtitle is left out.
void VhdlDocGen::writeSection(MemberList *ml, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd, GroupDef *gd,
                              const char *title, const char *subtitle, uint64 specifier)
{
  if (title)
  {
    ol.startMemberHeader(title);
    ol.parseText(title);
    ol.endMemberHeader();
    ol.docify(" ");
  }
  if (subtitle && subtitle[0] != 0)
  {
    ol.startMemberSubtitle();
    ol.generateDoc("[generated]", -1, 0, 0, subtitle, FALSE, FALSE, 0, TRUE, FALSE);
    ol.endMemberSubtitle();
  }
  writePlainVHDLDeclarations(ml, ol, cd, nd, fd, gd, specifier);
  MemberGroupList *mgl = ml->getMemberGroupList();
  if (!mgl) return;
  MemberGroupListIterator mgli(*mgl);
  for (MemberGroup *mg; (mg = mgli.current()); ++mgli)
  {
    // A group can mix kinds, so it may turn up in several sections, with its header and text each
    // time. It is passed over in sections for which it has no member.
    if (!membersHaveSpecificType(mg->members(), specifier)) continue;
    bool hasHeader = mg->header() != "[NOHEADER]";
    ol.startMemberGroupHeader(hasHeader);
    if (hasHeader) ol.parseText(mg->header());
    ol.endMemberGroupHeader();
    if (!mg->documentation().isEmpty())
    {
      ol.startMemberGroupDocs();
      ol.generateDoc("[generated]", -1, 0, 0, mg->documentation() + "\n", FALSE, FALSE);
      ol.endMemberGroupDocs();
    }
    ol.startMemberGroup();
    writePlainVHDLDeclarations(mg->members(), ol, cd, nd, fd, gd, specifier);
    ol.endMemberGroup(hasHeader);
  }
}

void VhdlDocGen::writePlainVHDLDeclarations(MemberList *mlist, OutputList &ol, ClassDef *cd, NamespaceDef *nd,
                                            FileDef *fd, GroupDef *gd, uint64 specifier)
{
  if (!mlist) return;
  // Design files tend to name the same library again, so a library is listed once per call, by
  // name. Visibility is tested before the name is entered, so a hidden clause doesn't suppress a
  // visible one.
  std::set<std::string> libraries;
  bool first = true;
  MemberListIterator mli(*mlist);
  for (MemberDef *md; (md = mli.current()); ++mli)
  {
    if (md->getMemberSpecifiers() != specifier || !md->isBriefSectionVisible()) continue;
    if (specifier == LIBRARY)
    {
      std::string key = md->name().data() ? md->name().data() : "";
      if (!libraries.insert(key).second) continue;
    }
    // The list is opened at the first member that is really written, and closed below under the
    // same condition, so a list whose members are all filtered out leaves no empty table behind.
    if (first) ol.startMemberList();
    first = false;
    writeVHDLDeclaration(md, ol, cd, nd, fd, gd, false);
  }
  if (!first) ol.endMemberList();
}

void VhdlDocGen::writeVHDLDeclaration(MemberDef *mdef, OutputList &ol, ClassDef *cd, NamespaceDef *nd, FileDef *fd,
                                      GroupDef *gd, bool)
{
  // The first container given wins, in the order class, namespace, file, group; its name and
  // output file serve the anchor and the links. Without one the member stands in for it, which the
  // check below accepts for library and use clauses.
  Definition *d = 0;
  if (cd)
    d = cd;
  else if (nd)
    d = nd;
  else if (fd)
    d = fd;
  else if (gd)
    d = gd;
  else
  {
    d = mdef;
  }
  uint64 spec = mdef->getMemberSpecifiers();
  if (!cd && !nd && !fd && !gd && spec != LIBRARY && spec != USE)
    qt_assert("cd!=0 || nd!=0 || fd!=0 || gd!=0 || mdef->getMemberSpecifiers()==VhdlDocGen::LIBRARY || "
              "mdef->getMemberSpecifiers()==VhdlDocGen::USE",
              __FILE__, __LINE__);
  // Tag file and search index are fed while the line is written, so members that
  // writePlainVHDLDeclarations passes over are not entered from here.
  if (!options().GENERATE_TAGFILE.isEmpty()) writeTagEntry(mdef);
  addToSearchIndex(mdef);

  QCString cname = d->name();
  QCString cfname = d->getOutputFileBase();
  bool anonymous = mdef->getClassDefOfAnonymousType() != 0 || mdef->getMemberSpecifiers() == MISCELLANEOUS;
  ol.startMemberItem(mdef->anchor(), anonymous ? 1 : 0, 0);
  // Kept in a variable because it decides three things that must agree: opening the anchor,
  // closing it, and the link to the details after the brief text. A member without a detailed
  // section gets its anchor on this line, so links to it have a target.
  bool linkable = mdef->isDetailedSectionLinkable();
  if (!linkable)
  {
    QCString doxyName = mdef->name();
    if (!cname.isEmpty()) doxyName.prepend(cname + "::");
    ol.startLumeAnchor(cfname, cname, mdef->anchor(), doxyName, mdef->argsString());
    ol.pushGeneratorState();
    ol.disable(OutputGenerator::Man);
    ol.disable(OutputGenerator::Latex);
    ol.docify("\n");
    ol.popGeneratorState();
  }
  writeDeclarationLine(mdef, ol, cfname);

  QCString ltype = mdef->typeString();
  // The blank after a typed member goes to the other generators and not to HTML. HTML's state is
  // read first so that it is switched on again just if it was on before.
  bool htmlOn = ol.isEnabled(OutputGenerator::Html);
  if (htmlOn && !ltype.isEmpty()) ol.disable(OutputGenerator::Html);
  if (!ltype.isEmpty()) ol.docify(" ");
  if (htmlOn) ol.enable(OutputGenerator::Html);

  if (!linkable) ol.endLumeAnchor(cfname, mdef->anchor());
  ol.endMemberItem();
  if (!mdef->briefDescription().isEmpty() && options().BRIEF_MEMBER_DESC)
  {
    ol.startMemberDescription(mdef->anchor(), 0);
    // The brief text is resolved in the member's own outer scope where there is one, since the
    // page's container may be a different definition.
    Definition *scope = mdef->getOuterScope() ? mdef->getOuterScope() : d;
    ol.generateDoc(mdef->briefFile(), mdef->briefLine(), scope, mdef, mdef->briefDescription(), TRUE, FALSE, 0, TRUE,
                   FALSE);
    if (linkable)
    {
      ol.pushGeneratorState();
      ol.disableAllBut(OutputGenerator::Html);
      ol.docify(" ");
      if (mdef->getGroupDef() != 0)
        ol.startTextLink(mdef->getOutputFileBase(), mdef->anchor());
      else
        ol.startTextLink(0, mdef->anchor());
      ol.endTextLink();
      ol.popGeneratorState();
    }
    ol.endMemberDescription();
  }
  warnIfUndocumented(mdef);
}

//----------------------------------------------------------------------------
// The heading of a member's detailed documentation

bool VhdlDocGen::writeVHDLTypeDocumentation(const MemberDef *mdef, const Definition *d, OutputList &ol)
{
  // The answer is passed on from writeFuncProcDocu for functions, procedures and processes: true
  // means the name heading was already ended by a parameter list. The other paths answer false and
  // leave the heading to the caller.
  if (!d) return false;
  if (isVhdlFunction(mdef) || isProcedure(mdef) || isProcess(mdef))
  {
    QCString nn = QCString(mdef->typeString()).stripWhiteSpace();
    // The type text is tried as the name of a member of `d`, so a return type declared in the same
    // unit becomes a link. Otherwise it is formatted like any other VHDL text.
    MemberDef *memdef = findMember(d->name(), nn);
    ol.docify(" ");
    if (memdef && memdef->isLinkable())
    {
      ol.startBold();
      writeLink(memdef, ol);
      ol.endBold();
    }
    else
    {
      formatString(mdef->typeString(), ol, mdef);
    }
    ol.docify(" ");
    ol.docify(mdef->name());
    return writeFuncProcDocu(mdef, ol, mdef->argumentList());
  }
  if (!mdef->isVariable()) return false;
  if (isConstraint(mdef))
  {
    writeLink(mdef, ol);
    ol.docify(" ");
    // Here the "#" between the parts of a constraint is shown as a blank, whereas writeUCFLink
    // uses it to split the text into two columns.
    formatString(substitute(mdef->argsString(), "#", " "), ol, mdef);
    return false;
  }
  writeLink(mdef, ol);
  if (isLibrary(mdef) || isPackage(mdef)) return false;
  ol.docify(" ");
  QCString largs = mdef->argsString();
  bool c = largs == "context";
  // stripPrefix both tests and cuts, so after these two lines `largs` holds just the pieces. The
  // order and the short-circuiting matter: once one marker has matched, the others are not tried
  // on the rest. A protected type with nothing behind its marker doesn't count as `unit`, so no
  // empty list is opened for it.
  bool brec = !c && largs.stripPrefix("record");
  bool unit = !c && !brec && (largs.stripPrefix("units") || (largs.stripPrefix("protected") && !largs.isEmpty()));
  // A record is described by its elements, and a context's type text is itself the list of pieces,
  // so neither is written as a type first.
  if (!brec && !c) formatString(mdef->typeString(), ol, mdef);
  if (brec || unit || c)
  {
    writeRecUnitDocu(mdef, ol, c ? QCString(mdef->typeString()) : largs);
    return false;
  }
  ol.docify(" ");
  // Ports and generics show their argument text behind the type; for the remaining kinds it is
  // left out.
  if (isPort(mdef) || isGeneric(mdef))
  {
    formatString(largs, ol, mdef);
    ol.docify(" ");
  }
  return false;
}

// Forgets the last unit, so that the next one gets its counterpart line even if it is the same
// unit or a new one at the same address. The pointer is used for comparison and is not followed.
void VhdlDocGen::resetDeclarationState() { g_lastUnit = 0; }
