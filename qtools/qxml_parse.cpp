// The document productions of the XML reader: prolog, processing
// instructions, misc, comments, names, attributes, references, elements and
// content. Each is a small state machine: one transition table, one table of
// the texts it reports when a sub-production fails, and its error text.
#include "qxml.h"

namespace
{
// Passed as URI and local name when namespace processing is off, and returned by escapeQuotes for
// an empty text.
const QString &emptyText() { return qxmlEmptyString(); }

// The character classes of content, for U+0000 to U+00FF.
enum CharClass {
  // The order matters: parseContent uses these values as indexes into mapCLT2FSMChar, so a class
  // added or moved here needs the same change there.
  cltWS,
  cltPer,
  cltAmp,
  cltGt,
  cltLt,
  cltSlash,
  cltQm,
  cltEm,
  cltDash,
  cltCB,
  cltOB,
  cltEq,
  cltDq,
  cltSq,
  cltUnknown
};

// Gives parseContent the class of a character in one lookup. The array ends at 0xff, so the caller
// has to test for larger code units before indexing.
struct CharLookupTable
{
  unsigned char cls[256];
  CharLookupTable()
  {
    static const struct
    {
      char ch;
      CharClass cls;
    } special[] = {
        {'\t', cltWS}, {'\n', cltWS}, {'\r', cltWS},   {' ', cltWS}, {'%', cltPer}, {'&', cltAmp},
        {'>', cltGt},  {'<', cltLt},  {'/', cltSlash}, {'?', cltQm}, {'!', cltEm},  {'-', cltDash},
        {']', cltCB},  {'[', cltOB},  {'=', cltEq},    {'"', cltDq}, {'\'', cltSq},
    };
    // Characters missing from the special list, letters and digits among them, keep cltUnknown and
    // count as plain text.
    for (unsigned char &k : cls) k = cltUnknown;
    for (const auto &s : special) cls[static_cast<unsigned char>(s.ch)] = static_cast<unsigned char>(s.cls);
  }
};
const CharLookupTable charLookupTable;

} // namespace

// Turns quotes into references before processReference pushes an entity's text into an attribute
// value. A raw quote there could match the delimiter and make parseAttValue end the value early.
// The text say "hi" becomes say &quot;hi&quot;, and reading the value turns those references back
// into quotes.
QString QXmlSimpleReader::escapeQuotes(const QString &text)
{
  std::vector<QChar> out;
  // Enough for a text without quotes; each replaced quote needs five more characters, for which
  // the vector grows.
  out.reserve(text.length());
  static const char quot[] = "&quot;", apos[] = "&apos;";
  for (uint i = 0; i < text.length(); i++)
  {
    QChar ch = text.unicode()[i];
    const char *rep = ch == '"' ? quot : ch == '\'' ? apos : 0;
    if (!rep)
      out.push_back(ch);
    else
      for (const char *p = rep; *p; p++) out.push_back(QChar(*p));
  }
  // Empty text is handled apart because data() of an empty vector may be null.
  return out.empty() ? emptyText() : QString(out.data(), static_cast<uint>(out.size()));
}

// Takes the target from the name buffer and the data from the string buffer, so it must run right
// after parsePI, before another production overwrites them. Having no handler counts as
// acceptance.
bool QXmlSimpleReader::reportPI()
{
  if (contentHnd && !contentHnd->processingInstruction(name(), string())) return contentRefused();
  return true;
}

// Relies on the string buffer still holding what parseComment collected. Without a lexical handler
// the comment is dropped and parsing goes on.
bool QXmlSimpleReader::reportComment()
{
  if (lexicalHnd && !lexicalHnd->comment(string())) return lexicalRefused();
  return true;
}

// Reads what precedes the root element. It ends with the root's '<' consumed and the first
// character of its name current, which is where parseElement starts.
bool QXmlSimpleReader::parseProlog()
{
  enum { Init, EatWS, Lt, Em, DocType, Comment, PI, Done };
  // From InpLt on, the values follow the order of the characters given to inputOf, and the table
  // columns follow the same order. A change to one needs a change to all three.
  enum { InpWs, InpLt, InpQm, InpEm, InpD, InpDash, InpUnknown };
  // After '<' the letter D leads to Done like other name characters, since a root name may begin
  // with it; it has its own column for the step after '<!'. Done has no row, so its step must end
  // the run.
  static const signed char table[7][7] = {
      {EatWS, Lt, -1, -1, -1, -1, -1},        // Init
      {-1, Lt, -1, -1, -1, -1, -1},           // EatWS
      {-1, -1, PI, Em, Done, -1, Done},       // Lt
      {-1, -1, -1, -1, DocType, Comment, -1}, // Em
      {EatWS, Lt, -1, -1, -1, -1, -1},        // DocType
      {EatWS, Lt, -1, -1, -1, -1, -1},        // Comment
      {EatWS, Lt, -1, -1, -1, -1, -1},        // PI
  };
  // Indexed by state. The states that call a sub-production, here DocType, Comment and PI, have a
  // text; the others hold MsgNone.
  static const Msg failMsg[] = {MsgNone, MsgNone, MsgNone, MsgNone, MsgProlog, MsgProlog, MsgProlog, MsgNone};
  const Msg errMsg = MsgElement;

  // An XML declaration may stand only at the very start. Leading whitespace, a '<!' or a first
  // processing instruction clears this flag, and parsePI then refuses the target xml.
  bool xmldecl_possible = true;
  return drive(
      table, failMsg, errMsg, [this]() -> int { return is_S(c) ? InpWs : inputOf("<?!D-", InpLt, InpUnknown); },
      [this, &xmldecl_possible](signed char &state) -> Step {
        switch (state)
        {
          case EatWS:
            eat_ws();
            xmldecl_possible = false;
            return StepOn;
          case Lt: next(); return StepOn;
          case Em:
            next();
            xmldecl_possible = false;
            return StepOn;
          case DocType: return need(parseDoctype());
          case Comment: return parseComment() ? onIf(reportComment()) : StepFailed;
          case PI:
            if (!parsePI(xmldecl_possible)) return StepFailed;
            if (contentHnd)
            {
              bool accepted;
              // An ordinary instruction may also come first, so the flag alone is not enough; a
              // version value tells that a declaration was read.
              if (xmldecl_possible && !d->declVersion.isEmpty())
              {
                // The declaration is rebuilt from the parsed values, not passed on as written.
                // With version 1.0, encoding UTF-8 and standalone yes the handler gets version =
                // '1.0' encoding = 'UTF-8' standalone = 'yes', whichever quotes the document used.
                QString data = "version = '" + d->declVersion + "'";
                if (!d->declEncoding.isEmpty()) data += " encoding = '" + d->declEncoding + "'";
                if (d->declStandalone == QXmlSimpleReaderPrivate::StandaloneYes)
                  data += QString::fromLatin1(" standalone = 'yes'");
                else if (d->declStandalone == QXmlSimpleReaderPrivate::StandaloneNo)
                  data += QString::fromLatin1(" standalone = 'no'");
                accepted = contentHnd->processingInstruction(QString::fromLatin1("xml"), data);
              }
              else
              {
                accepted = contentHnd->processingInstruction(name(), string());
              }
              if (!accepted) return onIf(contentRefused());
            }
            xmldecl_possible = false;
            return StepOn;
          case Done: return StepAccept;
          default: return StepOn;
        }
      });
}

// Starts with the '?' after '<' current and ends past the closing '>'. The Name step picks one of
// two paths: XMLDecl reads version, encoding and standalone into d, while PI collects free text,
// leaving the target in the name buffer and the data in the string buffer.
bool QXmlSimpleReader::parsePI(bool xmldecl)
{
  enum { Init, QmI, Name, XMLDecl, Ws1, PI, Ws2, Version, Ws3, EorSD, Ws4, SD, Ws5, ADone, Char, Qm, Done };
  enum { InpWs, InpNameBe, InpGt, InpQm, InpUnknown };
  static const signed char table[16][5] = {
      {-1, -1, -1, QmI, -1},        // Init
      {-1, Name, -1, -1, -1},       // QmI
      {-1, -1, -1, -1, -1},         // Name (the check decides)
      {Ws1, -1, -1, -1, -1},        // XMLDecl
      {-1, Version, -1, -1, -1},    // Ws1
      {Ws2, -1, -1, Qm, -1},        // PI
      {Char, Char, Char, Qm, Char}, // Ws2
      {Ws3, -1, -1, ADone, -1},     // Version
      {-1, EorSD, -1, ADone, -1},   // Ws3
      {Ws4, -1, -1, ADone, -1},     // EorSD
      {-1, SD, -1, ADone, -1},      // Ws4
      {Ws5, -1, -1, ADone, -1},     // SD
      {-1, -1, -1, ADone, -1},      // Ws5
      {-1, -1, Done, -1, -1},       // ADone
      {Char, Char, Char, Qm, Char}, // Char
      {Char, Char, Done, Qm, Char}, // Qm
  };
  static const Msg failMsg[] = {MsgNone, MsgNone,    MsgName, MsgNone,          MsgNone, MsgNone,
                                MsgNone, MsgVersion, MsgNone, MsgEDeclOrSDDecl, MsgNone, MsgSDDecl,
                                MsgNone, MsgNone,    MsgNone, MsgNone,          MsgNone};
  const Msg errMsg = MsgUnexpectedChar;

  // Sets the standalone value from the string buffer; false for a wrong one.
  auto takeStandalone = [this]() {
    const QString &v = string();
    // The match is exact, so Yes or TRUE is refused and declStandalone keeps its value.
    if (equalsAscii(v, "yes"))
      d->declStandalone = QXmlSimpleReaderPrivate::StandaloneYes;
    else if (equalsAscii(v, "no"))
      d->declStandalone = QXmlSimpleReaderPrivate::StandaloneNo;
    else
      return false;
    return true;
  };

  return drive(
      table, failMsg, errMsg,
      [this]() -> int {
        if (is_S(c)) return InpWs;
        if (is_NameBeginning(c)) return InpNameBe;
        return inputOf(">?", InpGt, InpUnknown);
      },
      [this, xmldecl, &takeStandalone](signed char &state) -> Step {
        switch (state)
        {
          case QmI:
          case ADone: next(); return StepOn;
          case Qm:
            next();
            if (c != '>') stringAddC(QChar('?'));
            return StepOn;
          case Done: next(); return StepAccept;
          case Name:
            if (!parseName(false)) return StepFailed;
            // The name is compared without regard to case, so XML or Xml is refused as a target
            // everywhere; the exact xml passes only where the caller allows a declaration.
            if (equalsAscii(name().lower(), "xml"))
            {
              if (!xmldecl || !equalsAscii(name(), "xml")) return stop(MsgPIName);
              // The table row for Name holds nothing but -1, so the state must be replaced here,
              // before the next lookup.
              state = XMLDecl;
            }
            else
            {
              // Without this, an instruction with no data, such as <?t?>, would report text left
              // over from an earlier production.
              stringClear();
              state = PI;
            }
            return StepOn;
          case Ws1:
          case Ws2:
          case Ws3:
          case Ws4:
          case Ws5: eat_ws(); return StepOn;
          case Version:
            if (!parseAttribute()) return StepFailed;
            if (!equalsAscii(name(), "version")) return stop(MsgVersion);
            d->declVersion = string();
            return StepOn;
          case EorSD:
            if (!parseAttribute()) return StepFailed;
            // Encoding is optional, so standalone may come directly after version. The step then
            // stores it, and SD uses that to refuse a further attribute.
            if (equalsAscii(name(), "standalone")) return takeStandalone() ? StepOn : stop(MsgStandalone);
            if (!equalsAscii(name(), "encoding")) return stop(MsgEDeclOrSDDecl);
            d->declEncoding = string();
            return StepOn;
          case SD:
            // A value already set means that standalone was read in the EorSD step, and nothing
            // but the closing '?>' may follow it.
            if (d->declStandalone != QXmlSimpleReaderPrivate::StandaloneUnknown) return stop(MsgUnexpectedChar);
            if (!parseAttribute()) return StepFailed;
            if (!equalsAscii(name(), "standalone")) return stop(MsgSDDecl);
            return takeStandalone() ? StepOn : stop(MsgStandalone);
          case Char:
            stringAddC();
            next();
            return StepOn;
          default: return StepOn;
        }
      });
}

// Handles one item per call: a run of whitespace, a processing instruction or a comment. The last
// three states have no table row, because their steps end the run.
bool QXmlSimpleReader::parseMisc()
{
  enum { Init, Lt, Comment, eatWS, PI, Comment2 };
  enum { InpWs, InpLt, InpQm, InpEm, InpUnknown };
  static const signed char table[3][5] = {
      {eatWS, Lt, -1, -1, -1},    // Init
      {-1, -1, PI, Comment, -1},  // Lt
      {-1, -1, -1, -1, Comment2}, // Comment
  };
  static const Msg failMsg[] = {MsgNone, MsgNone, MsgNone, MsgNone, MsgPI, MsgComment};
  const Msg errMsg = MsgUnexpectedChar;

  return drive(
      table, failMsg, errMsg, [this]() -> int { return is_S(c) ? InpWs : inputOf("<?!", InpLt, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case Lt:
          case Comment: next(); return StepOn;
          case eatWS: eat_ws(); return StepAccept;
          // Passing false makes parsePI refuse an XML declaration at this point.
          case PI: return parsePI(false) ? acceptIf(reportPI()) : StepFailed;
          // A '-' has no class of its own here and counts as InpUnknown. Whatever follows '<!' is
          // handed to parseComment, whose first step insists on the '-'.
          case Comment2: return parseComment() ? acceptIf(reportComment()) : StepFailed;
          default: return StepOn;
        }
      });
}

// Starts at the first '-' after '<!' and ends past '>', with the text in the string buffer. After
// two dashes in a row the table accepts '>' alone, so "--" inside a comment is an error.
bool QXmlSimpleReader::parseComment()
{
  enum { Init, Dash1, Dash2, Com, Com2, ComE, Done };
  enum { InpDash, InpGt, InpUnknown };
  static const signed char table[6][3] = {
      {Dash1, -1, -1},  // Init
      {Dash2, -1, -1},  // Dash1
      {Com2, Com, Com}, // Dash2
      {Com2, Com, Com}, // Com
      {ComE, Com, Com}, // Com2
      {-1, Done, -1},   // ComE
  };
  const Msg errMsg = MsgComment;

  return drive(
      table, nullptr, errMsg, [this]() { return inputOf("->", InpDash, InpUnknown); },
      [this](signed char &state) -> Step {
        // The character must be stored before next() replaces it. The dash cases below run after
        // next() because they depend on the character that follows.
        if (state == Com) stringAddC();
        next();
        switch (state)
        {
          case Dash2: stringClear(); return StepOn;
          case Com2:
            // A single dash is text, a double one starts the end. In "a-b-->" the first dash is
            // followed by b and is added; the next is followed by another dash and is not, which
            // leaves "a-b".
            if (c != '-') stringAddC(QChar('-'));
            return StepOn;
          case Done: return StepAccept;
          default: return StepOn;
        }
      });
}

// Reads a name and leaves the character after it current. With useRef the name goes to refBuf, so
// a reference inside an attribute value does not overwrite the attribute's name, which
// parseElementAttribute still needs from nameBuf.
bool QXmlSimpleReader::parseName(bool useRef)
{
  enum { Init, Name1, Name, Done };
  enum { InpNameBe, InpNameCh, InpUnknown };
  static const signed char table[3][3] = {
      {Name1, -1, -1},    // Init
      {Name, Name, Done}, // Name1
      {Name, Name, Done}, // Name
  };
  const Msg errMsg = MsgLetterExpected;

  TextBuffer &buf = useRef ? refBuf : nameBuf;
  return drive(
      table, nullptr, errMsg,
      [this]() { return is_NameBeginning(c) ? InpNameBe
                        : is_NameChar(c)    ? InpNameCh
                                            : InpUnknown; },
      [this, &buf](signed char &state) -> Step {
        if (state == Done) return StepAccept;
        // The buffer is cleared once a valid first character is seen, so a failure at that point
        // leaves the previous name in place.
        if (state == Name1) buf.clear();
        buf.add(c);
        next();
        return StepOn;
      });
}

// Differs from parseName in that the first character may be any name character, so a token can
// begin with a digit. The result goes to the name buffer.
bool QXmlSimpleReader::parseNmtoken()
{
  enum { Init, NameF, Name, Done };
  enum { InpNameCh, InpUnknown };
  static const signed char table[3][2] = {
      {NameF, -1},  // Init
      {Name, Done}, // NameF
      {Name, Done}, // Name
  };
  const Msg errMsg = MsgLetterExpected;

  return drive(
      table, nullptr, errMsg, [this]() { return is_NameChar(c) ? InpNameCh : InpUnknown; },
      [this](signed char &state) -> Step {
        if (state == Done) return StepAccept;
        if (state == NameF) nameClear();
        nameAddC();
        next();
        return StepOn;
      });
}

// Leaves the attribute's name in the name buffer and its value in the string buffer; callers must
// use both before parsing anything else. Whitespace is allowed on either side of '='.
bool QXmlSimpleReader::parseAttribute()
{
  enum { Init, PName, Ws, Eq, Quotes };
  enum { InpNameBe, InpEq, InpDq, InpSq, InpUnknown };
  static const signed char table[4][5] = {
      {PName, -1, -1, -1, -1},      // Init
      {-1, Eq, -1, -1, Ws},         // PName
      {-1, Eq, -1, -1, -1},         // Ws
      {-1, -1, Quotes, Quotes, -1}, // Eq
  };
  static const Msg failMsg[] = {MsgNone, MsgName, MsgNone, MsgNone, MsgAttValueDecl};
  const Msg errMsg = MsgUnexpectedChar;

  return drive(
      table, failMsg, errMsg,
      [this]() -> int { return is_NameBeginning(c) ? InpNameBe : inputOf("=\"'", InpEq, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case PName: return need(parseName(false));
          case Ws: eat_ws(); return StepOn;
          case Eq:
            next();
            eat_ws();
            return StepOn;
          // The opening quote is still current, because parseAttValue needs it to know which quote
          // ends the value.
          case Quotes: return parseAttValue() ? StepAccept : StepFailed;
          default: return StepOn;
        }
      });
}

// Starts at '&' and ends past ';'. Character references are added to the string buffer here, and
// named ones go to processReference. charDataRead is set to true when characters were added; other
// outcomes may clear it or leave it alone.
bool QXmlSimpleReader::parseReference(bool &charDataRead, EntityRecognitionContext context)
{
  enum { Init, SRef, ChRef, ChDec, ChHexS, ChHex, Name, DoneD, DoneH, DoneN };
  enum { InpAmp, InpSemi, InpHash, InpX, InpNum, InpHex, InpUnknown };
  static const signed char table[7][7] = {
      {SRef, -1, -1, -1, -1, -1, -1},          // Init
      {-1, -1, ChRef, Name, Name, Name, Name}, // SRef
      {-1, -1, -1, ChHexS, ChDec, -1, -1},     // ChRef
      {-1, DoneD, -1, -1, ChDec, -1, -1},      // ChDec
      {-1, -1, -1, -1, ChHex, ChHex, -1},      // ChHexS
      {-1, DoneH, -1, -1, ChHex, ChHex, -1},   // ChHex
      {-1, DoneN, -1, -1, -1, -1, -1},         // Name
  };
  const Msg errMsg = MsgReference;

  return drive(
      table, nullptr, errMsg,
      [this]() -> int {
        ushort u = c.unicode();
        if (u > 0xff) return InpUnknown;
        // The letter x has its own class to tell &#x41; from &#65;. A capital X is InpUnknown, so
        // &#X41; is refused.
        return u == '&'                                             ? InpAmp
               : u == ';'                                           ? InpSemi
               : u == '#'                                           ? InpHash
               : u == 'x'                                           ? InpX
               : (u >= '0' && u <= '9')                             ? InpNum
               : ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')) ? InpHex
                                                                    : InpUnknown;
      },
      [this, &charDataRead, context](signed char &state) -> Step {
        switch (state)
        {
          case SRef:
            refClear();
            next();
            return StepOn;
          case ChRef:
          case ChHexS: next(); return StepOn;
          case ChDec:
          case ChHex:
            refAddC();
            next();
            return StepOn;
          case Name:
            parseName(true); // a bad name leaves no ';' current: the next pass fails
            return StepOn;
          case DoneD:
          case DoneH:
          {
            bool ok;
            uint n = ref().toUInt(&ok, state == DoneD ? 10 : 16);
            // Fails, for instance, when the digits stand for a number too large for uint.
            if (!ok) return stop(MsgReference);
            if (n > 0x10ffff)
            {
              // Numbers past the end of Unicode do not stop the parse; the replacement character
              // takes their place.
              stringAddC(QChar::replacement);
            }
            else if (n > 0xffff)
            {
              // Characters beyond the 16-bit range travel as a surrogate pair.
              n -= 0x10000;
              // For &#x1F600; the rest is 0xF600: its upper bits, 0x3D, give 0xD83D and its lower
              // ten bits, 0x200, give 0xDE00.
              stringAddC(QChar(static_cast<ushort>(0xd800 + (n >> 10))));
              stringAddC(QChar(static_cast<ushort>(0xdc00 + (n & 0x3ff))));
            }
            else
            {
              stringAddC(QChar(static_cast<ushort>(n)));
            }
            charDataRead = true;
            next();
            return StepAccept;
          }
          case DoneN:
            if (!processReference(charDataRead, context)) return stop(MsgNone);
            next();
            return StepAccept;
          default: return StepOn;
        }
      });
}

// Resolves the name in refBuf in a fixed order: predefined, internal, external, then undeclared.
// The context decides whether the reference is expanded, kept as written, reported as skipped or
// refused.
bool QXmlSimpleReader::processReference(bool &charDataRead, EntityRecognitionContext context)
{
  QString reference = ref();
  // Puts the reference back into the string buffer unchanged, so that inside an entity value it is
  // still a reference when that entity is used later.
  auto keepAsWritten = [&]() {
    stringAddC(QChar('&'));
    for (uint i = 0; i < reference.length(); i++) stringAddC(reference.unicode()[i]);
    stringAddC(QChar(';'));
    charDataRead = true;
    return true;
  };
  // A missing handler counts as accepted, so a false result means that contentHnd is set and its
  // errorString() can be called.
  auto skipped = [&]() { return !contentHnd || contentHnd->skippedEntity(reference); };

  static const struct
  {
    const char *name;
    char ch;
  } predefined[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
  // These are tried before the declared entities, so a document's own declaration of lt or amp
  // does not change what the reference yields here.
  for (const auto &p : predefined)
  {
    if (equalsAscii(reference, p.name))
    {
      if (context == InEntityValue) return keepAsWritten();
      stringAddC(QChar(p.ch));
      charDataRead = true;
      return true;
    }
  }

  QMap<QString, QString>::ConstIterator in = d->internalEntities.find(reference);
  if (in != d->internalEntities.end())
  {
    if (context == InEntityValue || context == InDTD) return keepAsWritten();
    // In an attribute value the quotes are escaped first, so the pushed text cannot close the
    // value.
    if (!pushReplacement(context == InAttributeValue ? escapeQuotes(*in) : *in)) return false;
    // Nothing is in the string buffer yet; the caller reads the characters from the pushed text
    // and sets the flag then.
    charDataRead = false;
    return true;
  }

  QMap<QString, QXmlSimpleReaderPrivate::ExternEntity>::ConstIterator ex = d->externalEntities.find(reference);
  if (ex != d->externalEntities.end())
  {
    // A notation marks an unparsed entity, which may not be referenced in any context, so this
    // test precedes the context checks.
    if (!(*ex).notation.isNull())
    {
      d->errorText = msgText(MsgUnparsedRef);
      charDataRead = false;
      return false;
    }
    if (context == InAttributeValue)
    {
      d->errorText = msgText(MsgExternalInAttr);
      return false;
    }
    if (context == InEntityValue || context == InDTD) return keepAsWritten();
    // This point is reached in content: the entity's text is not read here, and the handler is
    // told the name instead.
    if (!skipped())
    {
      d->errorText = contentHnd->errorString();
      return false;
    }
    charDataRead = false;
    return true;
  }

  if (context == InEntityValue) return keepAsWritten();
  if (!skipped())
  {
    d->errorText = contentHnd->errorString();
    return false;
  }
  // charDataRead is left alone, since a skipped undeclared entity adds no text.
  return true;
}

// Looks at the two parameter entity maps alone; a declared general entity gives false.
bool QXmlSimpleReader::entityExist(const QString &e) const
{
  return d->internalParameterEntities.contains(e) || d->externalParameterEntities.contains(e);
}

// The opening quote selects one half of the states, and the other kind of quote is plain text in
// that half: "it's" passes through DqC for the apostrophe. A literal '<' is an error in both
// halves.
bool QXmlSimpleReader::parseAttValue()
{
  enum { Init, Dq, DqRef, DqC, Sq, SqRef, SqC, Done };
  enum { InpDq, InpSq, InpAmp, InpLt, InpUnknown };
  static const signed char table[7][5] = {
      {Dq, Sq, -1, -1, -1},        // Init
      {Done, DqC, DqRef, -1, DqC}, // Dq
      {Done, DqC, DqRef, -1, DqC}, // DqRef
      {Done, DqC, DqRef, -1, DqC}, // DqC
      {SqC, Done, SqRef, -1, SqC}, // Sq
      {SqC, Done, SqRef, -1, SqC}, // SqRef
      {SqC, Done, SqRef, -1, SqC}, // SqC
  };
  const Msg errMsg = MsgUnexpectedChar;

  // Receives the flag that parseReference reports; a value ends at its quote whether or not it has
  // text, so the flag is not read.
  bool scratch = false;
  return drive(
      table, nullptr, errMsg, [this]() { return inputOf("\"'&<", InpDq, InpUnknown); },
      [this, &scratch](signed char &state) -> Step {
        switch (state)
        {
          case Dq:
          case Sq:
            stringClear();
            next();
            return StepOn;
          case DqC:
          case SqC:
            stringAddC();
            next();
            return StepOn;
          case DqRef:
          case SqRef: return parseReference(scratch, InAttributeValue) ? StepOn : stop(MsgReference);
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}

// Starts at the first character of the name, after '<', and ends past the '>' of the end tag or
// empty tag. Nested elements come back here through parseContent and share the buffers and
// d->attributes, so whatever must outlast the children is kept on the tag and namespace stacks.
bool QXmlSimpleReader::parseElement()
{
  enum { Init, ReadName, Ws1, STagEnd, STagEnd2, ETagBegin, ETagBegin2, Ws2, EmptyTag, Attribute, Ws3, Done };
  enum { InpWs, InpNameBe, InpGt, InpSlash, InpUnknown };
  static const signed char table[11][5] = {
      {-1, ReadName, -1, -1, -1},                         // Init
      {Ws1, Attribute, STagEnd, EmptyTag, -1},            // ReadName
      {-1, Attribute, STagEnd, EmptyTag, -1},             // Ws1
      {STagEnd2, STagEnd2, STagEnd2, STagEnd2, STagEnd2}, // STagEnd
      {-1, -1, -1, ETagBegin, -1},                        // STagEnd2
      {-1, ETagBegin2, -1, -1, -1},                       // ETagBegin
      {Ws2, -1, Done, -1, -1},                            // ETagBegin2
      {-1, -1, Done, -1, -1},                             // Ws2
      {-1, -1, Done, -1, -1},                             // EmptyTag
      {Ws3, Attribute, STagEnd, EmptyTag, -1},            // Attribute
      {-1, Attribute, STagEnd, EmptyTag, -1},             // Ws3
  };
  static const Msg failMsg[] = {MsgNone, MsgName, MsgNone, MsgNone,      MsgContent, MsgNone,
                                MsgName, MsgNone, MsgNone, MsgAttribute, MsgNone,    MsgNone};
  const Msg errMsg = MsgElement;

  // Elements nest by recursion through the content production; a bound
  // keeps a hostile document from exhausting the stack.
  DepthGuard guard(d->depth);
  // Checked before a tag or namespace context is pushed, so a refusal here leaves both stacks as
  // they were.
  if (d->depth > maxNestingDepth) return fail(MsgNestingLimit);

  return drive(
      table, failMsg, errMsg,
      [this]() -> int {
        if (is_S(c)) return InpWs;
        if (is_NameBeginning(c)) return InpNameBe;
        return inputOf(">/", InpGt, InpUnknown);
      },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case ReadName:
            if (!parseName(false)) return StepFailed;
            // The name is saved because attributes and child elements overwrite the name buffer;
            // the end tag is compared with this copy.
            tags.push(name());
            // The lists are shared by all elements. They are emptied before the first attribute
            // and passed to the handler before the content is parsed.
            d->attributes.qnameList.clear();
            d->attributes.uriList.clear();
            d->attributes.localnameList.clear();
            d->attributes.valueList.clear();
            if (d->featureNamespaces)
            {
              // The context must exist before the attributes are read, since an xmlns attribute
              // adds its prefix to it. declaredPrefixes gets one flag per context, and
              // popNamespaceContext takes both off together.
              d->namespaces.pushContext();
              d->declaredPrefixes.push_back(false);
            }
            return StepOn;
          case ETagBegin2:
            if (!parseName(false)) return StepFailed;
            return parseElementETagBegin2() ? StepOn : stop(MsgNone);
          case Ws1:
          case Ws2:
          case Ws3: eat_ws(); return StepOn;
          case STagEnd:
            if (contentHnd && !reportStartElement()) return stop(MsgNone);
            next();
            return StepOn;
          // parseContent returns after consuming the '<' of the end tag, with its '/' current; the
          // table accepts nothing else there.
          case STagEnd2: return need(parseContent());
          case ETagBegin: next(); return StepOn;
          case EmptyTag:
            if (tags.isEmpty()) return stop(MsgTagMismatch);
            if (!parseElementEmptyTag()) return stop(MsgNone);
            next();
            return StepOn;
          case Attribute:
            if (!parseAttribute()) return StepFailed;
            return parseElementAttribute() ? StepOn : stop(MsgNone);
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}

// Leaves the element's namespace context and reports endPrefixMapping for
// each prefix in scope before and not after.
bool QXmlSimpleReader::popNamespaceContext()
{
  // The flag says whether this element declared a prefix. If not, or without a handler, the two
  // prefix lists below need not be built.
  bool declared = !d->declaredPrefixes.empty() && d->declaredPrefixes.back();
  if (!d->declaredPrefixes.empty()) d->declaredPrefixes.pop_back();
  if (!contentHnd || !declared)
  {
    d->namespaces.popContext();
    return true;
  }
  QStringList before = d->namespaces.prefixes();
  d->namespaces.popContext();
  QStringList after = d->namespaces.prefixes();
  for (QStringList::ConstIterator it = before.begin(); it != before.end(); ++it)
  {
    // A prefix that an outer element also binds stays in scope and is not reported. If the outer
    // element binds p and the inner one binds p and q, leaving the inner one reports q.
    if (!after.contains(*it) && !contentHnd->endPrefixMapping(*it))
    {
      d->errorText = contentHnd->errorString();
      return false;
    }
  }
  return true;
}

// Reports the start of the element on top of the tag stack; false, with the
// handler's text, when the handler refuses.
bool QXmlSimpleReader::reportStartElement()
{
  // Needs a non-null contentHnd and a tag on the stack; both callers test the handler first.
  // d->uri and d->lname stay filled afterwards, and parseElementEmptyTag uses them for endElement.
  const QString &qname = tags.top();
  if (d->featureNamespaces)
  {
    d->namespaces.processName(qname, false, d->uri, d->lname);
    d->t = contentHnd->startElement(d->uri, d->lname, qname, d->attributes);
  }
  else
  {
    d->t = contentHnd->startElement(emptyText(), emptyText(), qname, d->attributes);
  }
  if (!d->t) d->errorText = contentHnd->errorString();
  return d->t;
}

// Reports start and end in one go, then leaves the namespace context, so that endPrefixMapping
// comes after endElement. The tag is popped and the context left without a handler too, which
// keeps the stacks level.
bool QXmlSimpleReader::parseElementEmptyTag()
{
  if (!contentHnd)
  {
    tags.pop();
    return !d->featureNamespaces || popNamespaceContext();
  }
  if (!reportStartElement()) return false;
  // The popped tag is used for endElement because the name buffer may by now hold the name of the
  // last attribute.
  QString popped = tags.pop();
  bool accepted = d->featureNamespaces ? contentHnd->endElement(d->uri, d->lname, popped)
                                       : contentHnd->endElement(emptyText(), emptyText(), popped);
  if (!accepted)
  {
    d->errorText = contentHnd->errorString();
    return false;
  }
  return !d->featureNamespaces || popNamespaceContext();
}

bool QXmlSimpleReader::parseElementETagBegin2()
{
  // The empty test comes first so that pop() is not called on an empty stack. After a match name()
  // equals the element's name and can be reported below.
  if (tags.isEmpty() || tags.pop() != name())
  {
    d->errorText = msgText(MsgTagMismatch);
    return false;
  }
  if (contentHnd)
  {
    bool accepted;
    if (d->featureNamespaces)
    {
      // Resolved again because child elements have overwritten d->uri and d->lname. This must
      // happen before the context is popped, or the element's own prefixes would be gone.
      d->namespaces.processName(name(), false, d->uri, d->lname);
      accepted = contentHnd->endElement(d->uri, d->lname, name());
    }
    else
    {
      accepted = contentHnd->endElement(emptyText(), emptyText(), name());
    }
    if (!accepted)
    {
      d->errorText = contentHnd->errorString();
      return false;
    }
  }
  return !d->featureNamespaces || popNamespaceContext();
}

// Stores the attribute just read by parseAttribute or, with namespaces on, treats an xmlns
// attribute as a declaration.
bool QXmlSimpleReader::parseElementAttribute()
{
  QXmlAttributes &a = d->attributes;
  // The four lists are parallel, so each attribute must add one entry to each of them.
  auto append = [&a](const QString &qn, const QString &u, const QString &ln, const QString &v) {
    a.qnameList.append(qn);
    a.uriList.append(u);
    a.localnameList.append(ln);
    a.valueList.append(v);
  };
  if (!d->featureNamespaces)
  {
    append(name(), emptyText(), emptyText(), string());
    return true;
  }
  d->namespaces.splitName(name(), d->prefix, d->lname);
  // For xmlns:p="u" the prefix is xmlns and d->lname is p, so p is bound to u. Such an attribute
  // reaches the attribute list only if featureNamespacePrefixes is on.
  if (equalsAscii(d->prefix, "xmlns"))
  {
    d->namespaces.setPrefix(d->lname, string());
    // Tells popNamespaceContext that there may be mappings to end for this element.
    if (!d->declaredPrefixes.empty()) d->declaredPrefixes.back() = true;
    if (d->featureNamespacePrefixes) append(name(), emptyText(), emptyText(), string());
    if (contentHnd && !contentHnd->startPrefixMapping(d->lname, string()))
    {
      d->errorText = contentHnd->errorString();
      return false;
    }
    return true;
  }
  d->namespaces.processName(name(), true, d->uri, d->lname);
  append(name(), d->uri, d->lname, string());
  return true;
}

bool QXmlSimpleReader::reportCharData(bool charDataRead)
{
  if (!contentHnd || !charDataRead) return true;
  // Text made up of whitespace alone is dropped unless the feature asks for it. CDATA text does
  // not pass through here, so it is reported even when blank.
  if (!d->featureWhitespaceCharData && string().simplifyWhiteSpace().isEmpty()) return true;
  if (!contentHnd->characters(string())) return contentRefused();
  return true;
}

// Reads text, references, child elements, comments, instructions and CDATA sections until '</'.
// Text gathers in the string buffer and is reported at the next '<', so one call to characters()
// can cover plain text and references together.
bool QXmlSimpleReader::parseContent()
{
  enum { Init, ChD, ChD1, ChD2, Ref, Lt, PI, Elem, Em, Com, CDS, CDS1, CDS2, CDS3, Done };
  enum { InpLt, InpGt, InpSlash, InpQMark, InpEMark, InpAmp, InpDash, InpOpenB, InpCloseB, InpUnknown };
  // One entry per CharClass value, in the order of that enum.
  static const signed char mapCLT2FSMChar[] = {
      InpUnknown, // cltWS
      InpUnknown, // cltPer
      InpAmp,     // cltAmp
      InpGt,      // cltGt
      InpLt,      // cltLt
      InpSlash,   // cltSlash
      InpQMark,   // cltQm
      InpEMark,   // cltEm
      InpDash,    // cltDash
      InpCloseB,  // cltCB
      InpOpenB,   // cltOB
      InpUnknown, // cltEq
      InpUnknown, // cltDq
      InpUnknown, // cltSq
      InpUnknown, // cltUnknown
  };
  // ChD1 and ChD2 count closing brackets in plain text, so that "]]>" outside a CDATA section is
  // an error: in ChD2 '>' has no transition. A further ']' stays in ChD2, so "]]]>" is refused
  // too.
  static const signed char table[14][10] = {
      {Lt, ChD, ChD, ChD, ChD, Ref, ChD, ChD, ChD1, ChD},           // Init
      {Lt, ChD, ChD, ChD, ChD, Ref, ChD, ChD, ChD1, ChD},           // ChD
      {Lt, ChD, ChD, ChD, ChD, Ref, ChD, ChD, ChD2, ChD},           // ChD1
      {Lt, -1, ChD, ChD, ChD, Ref, ChD, ChD, ChD2, ChD},            // ChD2
      {Lt, ChD, ChD, ChD, ChD, Ref, ChD, ChD, ChD, ChD},            // Ref
      {-1, -1, Done, PI, Em, -1, -1, -1, -1, Elem},                 // Lt
      {Lt, ChD, ChD, ChD, ChD, Ref, ChD, ChD, ChD, ChD},            // PI
      {Lt, ChD, ChD, ChD, ChD, Ref, ChD, ChD, ChD, ChD},            // Elem
      {-1, -1, -1, -1, -1, -1, Com, CDS, -1, -1},                   // Em
      {Lt, ChD, ChD, ChD, ChD, Ref, ChD, ChD, ChD, ChD},            // Com
      {CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS2, CDS1}, // CDS
      {CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS2, CDS1}, // CDS1
      {CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS3, CDS1}, // CDS2
      {CDS1, Init, CDS1, CDS1, CDS1, CDS1, CDS1, CDS1, CDS3, CDS1}, // CDS3
  };
  static const Msg failMsg[] = {MsgNone, MsgNone,    MsgNone,        MsgNone, MsgReference, MsgNone, MsgPI,  MsgElement,
                                MsgNone, MsgComment, MsgCDataHeader, MsgNone, MsgNone,      MsgNone, MsgNone};
  const Msg errMsg = MsgContent;

  // True while the string buffer holds text not yet reported.
  bool charDataRead = false;
  return drive(
      table, failMsg, errMsg,
      [this]() -> int {
        ushort u = c.unicode();
        return u <= 0xff ? static_cast<int>(mapCLT2FSMChar[charLookupTable.cls[u]]) : static_cast<int>(InpUnknown);
      },
      [this, &charDataRead](signed char &state) -> Step {
        switch (state)
        {
          // Init is also entered after a CDATA section, where next() steps over its closing '>'.
          case Init:
          case Em: next(); return StepOn;
          case CDS2:
            next();
            if (c != ']') stringAddC(QChar(']'));
            return StepOn;
          case CDS3:
            next();
            // Two brackets have been read without being stored. In "a]]]>" the third bracket shows
            // that the first was text, so one is added and the state remains CDS3; then '>' ends
            // the section with "a]".
            if (c == '>')
            {
              if (lexicalHnd && !lexicalHnd->startCDATA()) return onIf(lexicalRefused());
              // The section is reported as a whole between startCDATA and endCDATA, once its end
              // is known.
              if (contentHnd && !contentHnd->characters(string())) return onIf(contentRefused());
              if (lexicalHnd && !lexicalHnd->endCDATA()) return onIf(lexicalRefused());
            }
            else if (c == ']')
            {
              stringAddC(QChar(']'));
            }
            else
            {
              stringAddC(QChar(']'));
              stringAddC(QChar(']'));
            }
            return StepOn;
          case ChD:
          case ChD1:
            // The first character of a new run clears what earlier productions left in the shared
            // buffer.
            if (!charDataRead)
            {
              charDataRead = true;
              stringClear();
            }
            stringAddC();
            next();
            return StepOn;
          // Neither state needs the check above: ChD2 follows ChD1, which has started the run, and
          // the CDS step has cleared the buffer for CDS1.
          case ChD2:
          case CDS1:
            stringAddC();
            next();
            return StepOn;
          case Ref:
            if (charDataRead)
            {
              // With text already waiting, the real flag must stay true. An internal entity sets
              // its argument to false, and the next character would then clear the waiting text.
              bool scratch = false;
              return need(parseReference(scratch, InContent));
            }
            stringClear();
            return need(parseReference(charDataRead, InContent));
          case Lt:
            // Text must go out before the markup is parsed, because attributes, comments and
            // instructions reuse the string buffer.
            if (!reportCharData(charDataRead)) return StepStop;
            charDataRead = false;
            next();
            return StepOn;
          case PI: return parsePI(false) ? onIf(reportPI()) : StepFailed;
          case Elem: return need(parseElement());
          case Com: return parseComment() ? onIf(reportComment()) : StepFailed;
          case CDS:
            if (!parseString("[CDATA[")) return StepFailed;
            // Cleared after the header is matched, so that an empty section reports empty text.
            stringClear();
            return StepOn;
          // Accepts without calling next(), since parseElement expects the '/' to be current.
          case Done: return acceptIf(reportCharData(charDataRead));
          default: return StepOn;
        }
      });
}
