// The document type declaration productions of the XML reader: the
// declaration itself, markup, notation, element, attribute-list and entity
// declarations, external identifiers and parameter-entity references.
#include "qxml.h"

namespace
{
// Reads a document type declaration and records the entities it declares for later references.
// parseDoctype() handles the outer form and loops over the internal subset, passing markup to
// parseMarkupdecl() and %name; references to parsePEReference(). parseMarkupdecl() looks at the
// first letters and picks the production for the declaration. Those productions are entered on the
// first character not yet consumed and leave the current character just after what they accept.
// Names, literals and identifiers pass between them through the reader's shared buffers and the
// fields of d, so their order of use matters.
const QString &emptyText() { return qxmlEmptyString(); }

} // namespace

// Entered on the 'D' of DOCTYPE. For <!DOCTYPE a [<!ELEMENT a ANY>]> the states run Doctype, Ws1,
// Doctype2, Ws2, MP, Mup, MPE, Done. The external identifier and the bracketed subset are both
// optional, which is why Doctype2 and Ws2 accept '>' directly.
bool QXmlSimpleReader::parseDoctype()
{
  enum { Init, Doctype, Ws1, Doctype2, Ws2, Sys, Ws3, MP, PER, Mup, Ws4, MPE, Done };
  enum { InpWs, InpD, InpS, InpOB, InpCB, InpPer, InpGt, InpUnknown };
  // PER, Mup and Ws4 share the same exits, so declarations and parameter references may follow
  // each other in any order, with or without white space between them. Any other character leads
  // to Mup, where parseMarkupdecl() rejects whatever does not begin with '<'.
  static const signed char table[12][8] = {
      {-1, Doctype, -1, -1, -1, -1, -1, -1},               // Init
      {Ws1, Doctype2, Doctype2, -1, -1, -1, -1, Doctype2}, // Doctype
      {-1, Doctype2, Doctype2, -1, -1, -1, -1, Doctype2},  // Ws1
      {Ws2, -1, Sys, MP, -1, -1, Done, -1},                // Doctype2
      {-1, -1, Sys, MP, -1, -1, Done, -1},                 // Ws2
      {Ws3, -1, -1, MP, -1, -1, Done, -1},                 // Sys
      {-1, -1, -1, MP, -1, -1, Done, -1},                  // Ws3
      {-1, -1, -1, -1, MPE, PER, -1, Mup},                 // MP
      {Ws4, -1, -1, -1, MPE, PER, -1, Mup},                // PER
      {Ws4, -1, -1, -1, MPE, PER, -1, Mup},                // Mup
      {-1, -1, -1, -1, MPE, PER, -1, Mup},                 // Ws4
      {-1, -1, -1, -1, -1, -1, Done, -1},                  // MPE
  };
  static const Msg failMsg[] = {MsgNone, MsgDocType, MsgNone,    MsgDocType, MsgNone, MsgDocType, MsgNone,
                                MsgNone, MsgDocType, MsgDocType, MsgNone,    MsgNone, MsgNone};
  const Msg errMsg = MsgDocType;

  // Cleared here because parseExternalID() may never run: a declaration without an identifier must
  // not show one left from an earlier use.
  d->externalPublicId = QString();
  d->externalSystemId = QString();
  return drive(
      table, failMsg, errMsg,
      [this]() -> int {
        if (is_S(c)) return InpWs;
        // PUBLIC and SYSTEM begin an external identifier alike, so 'P' shares the input of 'S' and
        // parseExternalID() tells them apart.
        if (c == 'P') return InpS;
        return inputOf("DS[]%>", InpD, InpUnknown);
      },
      [this](signed char &state) -> Step {
        switch (state)
        {
          // The keyword must be followed by white space, so "DOCTYPEa" fails here with MsgDocType
          // instead of being read as the keyword and a name.
          case Doctype: return need(parseString("DOCTYPE") && is_S(c));
          case Ws1:
          case Ws2:
          case Ws3:
          case Ws4: eat_ws(); return StepOn;
          case Doctype2:
            if (!parseName(false)) return StepFailed;
            // Copied at once, since the declarations in the subset read their own names into the
            // same buffer.
            d->doctypeName = name();
            if (lexicalHnd && !lexicalHnd->startDTD(d->doctypeName, d->externalPublicId, d->externalSystemId))
              return onIf(lexicalRefused());
            return StepOn;
          case Sys: return need(parseExternalID(false));
          case MP:
          case MPE:
            // Skips the '[' or ']' that led here and then any white space, so neither state needs
            // a white space column in the table.
            next();
            eat_ws();
            return StepOn;
          case PER: return need(parsePEReference(InDTD));
          case Mup: return need(parseMarkupdecl());
          case Done:
            if (lexicalHnd && !lexicalHnd->endDTD()) return onIf(lexicalRefused());
            // Steps over '>' only after endDTD() has been accepted.
            next();
            return StepAccept;
          default: return StepOn;
        }
      });
}

// Chooses a declaration with one character of lookahead. ELEMENT and ENTITY share their first
// letter, so state CE consumes the 'E' and decides on the next one, 'L' or 'N'. This is why
// parseElementDecl() and parseEntityDecl() begin at the second letter of their keyword, while
// ATTLIST and NOTATION are read whole.
bool QXmlSimpleReader::parseMarkupdecl()
{
  enum { Init, Lt, Em, CE, Qm, Dash, CA, CEL, CEN, CN, Done };
  enum { InpLt, InpQm, InpEm, InpDash, InpA, InpE, InpL, InpN, InpUnknown };
  // Only the first four states have rows, because every other state reached ends the production,
  // by accepting or by failing.
  static const signed char table[4][9] = {
      {Lt, -1, -1, -1, -1, -1, -1, -1, -1},   // Init
      {-1, Qm, Em, -1, -1, -1, -1, -1, -1},   // Lt
      {-1, -1, -1, Dash, CA, CE, -1, CN, -1}, // Em
      {-1, -1, -1, -1, -1, -1, CEL, CEN, -1}, // CE
  };
  static const Msg failMsg[] = {MsgNone,        MsgNone,        MsgNone,       MsgNone,         MsgPI,  MsgComment,
                                MsgAttlistDecl, MsgElementDecl, MsgEntityDecl, MsgNotationDecl, MsgNone};
  const Msg errMsg = MsgLetterExpected;

  return drive(
      table, failMsg, errMsg, [this]() { return inputOf("<?!-AELN", InpLt, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case Lt:
          case Em:
          case CE: next(); return StepOn;
          // Parsing and reporting fail differently: a malformed instruction gets the text of this
          // state, MsgPI, while a failed report stops without adding another text. The comment
          // case below works the same way.
          case Qm: return parsePI(false) ? acceptIf(reportPI()) : StepFailed;
          case Dash: return parseComment() ? acceptIf(reportComment()) : StepFailed;
          case CA: return parseAttlistDecl() ? StepAccept : StepFailed;
          case CEL: return parseElementDecl() ? StepAccept : StepFailed;
          case CEN: return parseEntityDecl() ? StepAccept : StepFailed;
          case CN: return parseNotationDecl() ? StepAccept : StepFailed;
          default: return StepOn;
        }
      });
}

// Reads NOTATION, a name and an external identifier, for example NOTATION gif PUBLIC "g">. The
// handler is called in the ExtID state, the first point where both the name and the identifiers
// are known.
bool QXmlSimpleReader::parseNotationDecl()
{
  enum { Init, Not, Ws1, Nam, Ws2, ExtID, Ws3, Done };
  enum { InpWs, InpGt, InpN, InpUnknown };
  static const signed char table[7][4] = {
      {-1, -1, Not, -1},        // Init
      {Ws1, -1, -1, -1},        // Not
      {-1, -1, Nam, Nam},       // Ws1
      {Ws2, Done, -1, -1},      // Nam
      {-1, Done, ExtID, ExtID}, // Ws2
      {Ws3, Done, -1, -1},      // ExtID
      {-1, Done, -1, -1},       // Ws3
  };
  static const Msg failMsg[] = {MsgNone, MsgUnexpectedChar, MsgNone, MsgName, MsgNone, MsgExternalId, MsgNone, MsgNone};
  const Msg errMsg = MsgUnexpectedChar;

  return drive(
      table, failMsg, errMsg, [this]() -> int { return is_S(c) ? InpWs : inputOf(">N", InpGt, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case Not: return need(parseString("NOTATION"));
          case Ws1:
          case Ws2:
          case Ws3: eat_ws(); return StepOn;
          case Nam: return need(parseName(false));
          case ExtID:
            // Passing true allows a public identifier with no system identifier after it, a form
            // that only notations have. parseExternalID() uses other buffers than nameBuf, so
            // name() still gives the notation's name below.
            if (!parseExternalID(true)) return StepFailed;
            if (dtdHnd && !dtdHnd->notationDecl(name(), d->externalPublicId, d->externalSystemId))
              return onIf(dtdRefused());
            return StepOn;
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}

// Checks the syntax of an element declaration; the content model is neither stored nor reported to
// a handler. For LEMENT p (#PCDATA|b)*> the states run Elem, Ws1, Nam, Ws2, Cont, Mix, MixN1,
// MixN2, MixN4, WsD, Done. Mixed content is recognised by the '#' after the parenthesis; anything
// else goes to parseChoiceSeq().
bool QXmlSimpleReader::parseElementDecl()
{
  enum { Init, Elem, Ws1, Nam, Ws2, Empty, Any, Cont, Mix, Mix2, Mix3, MixN1, MixN2, MixN3, MixN4, Cp, Cp2, WsD, Done };
  enum { InpWs, InpGt, InpPipe, InpOp, InpCp, InpHash, InpQm, InpAst, InpPlus, InpA, InpE, InpL, InpUnknown };
  // Mix3 closes a plain (#PCDATA), where '*' is optional. MixN4 closes a list that names elements,
  // where '*' is required: its row has no other exit, so (#PCDATA|b)> fails with
  // MsgUnexpectedChar.
  static const signed char table[18][13] = {
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, Elem, -1},           // Init
      {Ws1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},            // Elem
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, Nam, Nam, Nam, Nam},         // Ws1
      {Ws2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},            // Nam
      {-1, -1, -1, Cont, -1, -1, -1, -1, -1, Any, Empty, -1, -1},       // Ws2
      {WsD, Done, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},          // Empty
      {WsD, Done, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},          // Any
      {-1, -1, -1, Cp, Cp, Mix, -1, -1, -1, Cp, Cp, Cp, Cp},            // Cont
      {Mix2, -1, MixN1, -1, Mix3, -1, -1, -1, -1, -1, -1, -1, -1},      // Mix
      {-1, -1, MixN1, -1, Mix3, -1, -1, -1, -1, -1, -1, -1, -1},        // Mix2
      {WsD, Done, -1, -1, -1, -1, -1, WsD, -1, -1, -1, -1, -1},         // Mix3
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, MixN2, MixN2, MixN2, MixN2}, // MixN1
      {MixN3, -1, MixN1, -1, MixN4, -1, -1, -1, -1, -1, -1, -1, -1},    // MixN2
      {-1, -1, MixN1, -1, MixN4, -1, -1, -1, -1, -1, -1, -1, -1},       // MixN3
      {-1, -1, -1, -1, -1, -1, -1, WsD, -1, -1, -1, -1, -1},            // MixN4
      {WsD, Done, -1, -1, -1, -1, Cp2, Cp2, Cp2, -1, -1, -1, -1},       // Cp
      {WsD, Done, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},          // Cp2
      {-1, Done, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},           // WsD
  };
  static const Msg failMsg[] = {
      MsgNone, MsgUnexpectedChar, MsgNone, MsgName, MsgNone, MsgUnexpectedChar, MsgUnexpectedChar,
      MsgNone, MsgUnexpectedChar, MsgNone, MsgNone, MsgNone, MsgName,           MsgNone,
      MsgNone, MsgChoiceSeq,      MsgNone, MsgNone, MsgNone};
  const Msg errMsg = MsgUnexpectedChar;

  return drive(
      table, failMsg, errMsg, [this]() -> int { return is_S(c) ? InpWs : inputOf(">|()#?*+AEL", InpGt, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          // The 'E' was consumed by parseMarkupdecl().
          case Elem: return need(parseString("LEMENT"));
          case Ws1:
          case Ws2:
          case Mix2:
          case MixN3: eat_ws(); return StepOn;
          case Nam:
          case MixN2: return need(parseName(false));
          case Empty: return need(parseString("EMPTY"));
          case Any: return need(parseString("ANY"));
          case Cont:
          case MixN1:
          case WsD:
            // WsD can be entered on white space or on the '*' that ends mixed content. Stepping
            // over one character and then over white space covers both, and leaves '>' as the only
            // input its row accepts.
            next();
            eat_ws();
            return StepOn;
          case Mix: return need(parseString("#PCDATA"));
          case Mix3:
          case MixN4:
          // Each of these consumes exactly one character: the closing parenthesis of mixed
          // content, or the single '?', '*' or '+' allowed after a group.
          case Cp2: next(); return StepOn;
          // Cont has already skipped the '(' and the white space after it, which is where
          // parseChoiceSeq() expects to start. It consumes the matching ')'.
          case Cp: return need(parseChoiceSeq());
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}

// Reads one content-model group, entered after its '(' and left after its ')'. For a,(b|c)*) the
// outer call takes Name for a, More for the comma and Ws1 for the inner '(', then recurses in CS_
// for b|c); the '*' leads to Ws2 and the last ')' to Done. An empty group fails, as Init has no
// exit on ')'.
bool QXmlSimpleReader::parseChoiceSeq()
{
  enum { Init, Ws1, CS_, Ws2, More, Name, Done };
  enum { InpWs, InpOp, InpCp, InpQm, InpAst, InpPlus, InpPipe, InpComm, InpUnknown };
  // CS_ and Name have equal rows, since a nested group and a name may be followed by the same
  // things: one occurrence sign, a separator or the end of the group. After Ws2 no sign is
  // accepted any more, so "a?*" and "a ?" both fail.
  static const signed char table[6][9] = {
      {-1, Ws1, -1, -1, -1, -1, -1, -1, Name},        // Init
      {-1, CS_, -1, -1, -1, -1, -1, -1, CS_},         // Ws1
      {Ws2, -1, Done, Ws2, Ws2, Ws2, More, More, -1}, // CS_
      {-1, -1, Done, -1, -1, -1, More, More, -1},     // Ws2
      {-1, Ws1, -1, -1, -1, -1, -1, -1, Name},        // More
      {Ws2, -1, Done, Ws2, Ws2, Ws2, More, More, -1}, // Name
  };
  static const Msg failMsg[] = {MsgNone, MsgNone, MsgChoiceSeq, MsgNone, MsgNone, MsgName, MsgNone};
  const Msg errMsg = MsgUnexpectedChar;

  // Nested groups recurse; they share the bound of nested elements.
  DepthGuard guard(d->depth);
  // The guard above has already counted this group, so depth 1000 still passes and 1001 fails. The
  // guard's destructor takes the count back on this early return as well.
  if (d->depth > maxNestingDepth) return fail(MsgNestingLimit);

  return drive(
      table, failMsg, errMsg, [this]() -> int { return is_S(c) ? InpWs : inputOf("()?*+|,", InpOp, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case Ws1:
          case Ws2:
          case More:
            // Each of these states is entered on a character that is finished with: a '(', an
            // occurrence sign, a separator or white space. It is dropped together with the white
            // space after it.
            next();
            eat_ws();
            return StepOn;
          // Ws1 has consumed the inner '(' and its white space, so the recursive call starts in
          // the same position as the outer one did.
          case CS_: return need(parseChoiceSeq());
          case Name: return need(parseName(false));
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}

// Reads one element name and then any number of attribute definitions, each reported by itself.
// For ATTLIST a x CDATA #IMPLIED> the states after the element name are Ws1, Attdef, Ws2, Atttype,
// Ws3, DDecH, DefImp, Ws4, Done. An ATTLIST with no attributes is accepted and reports nothing.
bool QXmlSimpleReader::parseAttlistDecl()
{
  enum { Init, Attlist, Ws, Name, Ws1, Attdef, Ws2, Atttype, Ws3, DDecH, DefReq, DefImp, DefFix, Attval, Ws4, Done };
  enum { InpWs, InpGt, InpHash, InpA, InpI, InpF, InpR, InpUnknown };
  // DefReq, DefImp and Attval go to Ws4 on '>' as well as on white space. Ws4 is where the
  // attribute is reported, so going straight to Done would lose the last attribute of a list that
  // ends without a space. DefFix leads back to Ws3, where the fixed value is read as Attval.
  static const signed char table[15][8] = {
      {-1, -1, -1, Attlist, -1, -1, -1, -1},                               // Init
      {Ws, -1, -1, -1, -1, -1, -1, -1},                                    // Attlist
      {-1, -1, -1, Name, Name, Name, Name, Name},                          // Ws
      {Ws1, Done, Attdef, Attdef, Attdef, Attdef, Attdef, Attdef},         // Name
      {-1, Done, Attdef, Attdef, Attdef, Attdef, Attdef, Attdef},          // Ws1
      {Ws2, -1, -1, -1, -1, -1, -1, -1},                                   // Attdef
      {-1, Atttype, Atttype, Atttype, Atttype, Atttype, Atttype, Atttype}, // Ws2
      {Ws3, -1, -1, -1, -1, -1, -1, -1},                                   // Atttype
      {-1, Attval, DDecH, Attval, Attval, Attval, Attval, Attval},         // Ws3
      {-1, -1, -1, -1, DefImp, DefFix, DefReq, -1},                        // DDecH
      {Ws4, Ws4, -1, -1, -1, -1, -1, -1},                                  // DefReq
      {Ws4, Ws4, -1, -1, -1, -1, -1, -1},                                  // DefImp
      {Ws3, -1, -1, -1, -1, -1, -1, -1},                                   // DefFix
      {Ws4, Ws4, -1, -1, -1, -1, -1, -1},                                  // Attval
      {-1, Done, Attdef, Attdef, Attdef, Attdef, Attdef, Attdef},          // Ws4
  };
  static const Msg failMsg[] = {MsgNone,           MsgUnexpectedChar, MsgNone,           MsgName,
                                MsgNone,           MsgName,           MsgNone,           MsgAttTypeDecl,
                                MsgNone,           MsgNone,           MsgUnexpectedChar, MsgUnexpectedChar,
                                MsgUnexpectedChar, MsgAttValueDecl,   MsgNone,           MsgNone};
  const Msg errMsg = MsgLetterExpected;

  return drive(
      table, failMsg, errMsg, [this]() -> int { return is_S(c) ? InpWs : inputOf(">#AIFR", InpGt, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case Attlist: return need(parseString("ATTLIST"));
          case Ws:
          case Ws1:
          case Ws2:
          case Ws3: eat_ws(); return StepOn;
          case Name:
            if (!parseName(false)) return StepFailed;
            // The element name has to survive all the attribute names, which parseName() puts into
            // the same buffer.
            d->attlistElementName = name();
            return StepOn;
          case Attdef:
            if (!parseName(false)) return StepFailed;
            d->attlistAttributeName = name();
            return StepOn;
          case Atttype: return need(parseAttType());
          // Steps over the '#'; the next letter then selects REQUIRED, IMPLIED or FIXED.
          case DDecH: next(); return StepOn;
          case DefReq: return need(parseString("REQUIRED"));
          case DefImp: return need(parseString("IMPLIED"));
          case DefFix: return need(parseString("FIXED"));
          case Attval: return need(parseAttValue());
          case Ws4:
            // Runs once for each attribute definition, after its default has been read. The type
            // and the default are checked for syntax but not kept, so they are passed as empty
            // strings.
            if (declHnd && !declHnd->attributeDecl(d->attlistElementName, d->attlistAttributeName, emptyText(),
                                                   emptyText(), emptyText()))
              return onIf(declRefused());
            eat_ws();
            return StepOn;
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}

// Checks an attribute type and keeps nothing of it. Keywords that extend one another are read in
// pieces: IDREFS is "ID" in TTI, "REF" in TTI2 and 'S' in TTI3, and a plain ID leaves TTI for Done
// at the following white space. ENTITY and ENTITIES share "ENTIT", and 'N' is consumed alone
// before NMTOKEN and NOTATION part.
bool QXmlSimpleReader::parseAttType()
{
  enum {
    Init,
    ST,
    TTI,
    TTI2,
    TTI3,
    TTE,
    TTEY,
    TTEI,
    N,
    TTNM,
    TTNM2,
    NO,
    NO2,
    NO3,
    NOName,
    NO4,
    EN,
    ENNmt,
    EN2,
    ADone,
    Done
  };
  enum { InpWs, InpOp, InpCp, InpPipe, InpC, InpE, InpI, InpM, InpN, InpO, InpR, InpS, InpY, InpUnknown };
// Fills a whole row with one target, for states that go on no matter what follows. The number of
// entries must match the number of inputs: a shorter list would leave zeros, which mean Init and
// not an error.
#define ALL(x)                                                                                                         \
  {                                                                                                                    \
    x, x, x, x, x, x, x, x, x, x, x, x, x, x                                                                           \
  }
  static const signed char table[19][14] = {
      {-1, EN, -1, -1, ST, TTE, TTI, -1, N, -1, -1, -1, -1, -1},                                 // Init
      ALL(Done),                                                                                 // ST
      {Done, Done, Done, Done, Done, Done, Done, Done, Done, Done, TTI2, Done, Done, Done},      // TTI
      {Done, Done, Done, Done, Done, Done, Done, Done, Done, Done, Done, TTI3, Done, Done},      // TTI2
      ALL(Done),                                                                                 // TTI3
      {-1, -1, -1, -1, -1, -1, TTEI, -1, -1, -1, -1, -1, TTEY, -1},                              // TTE
      ALL(Done),                                                                                 // TTEY
      ALL(Done),                                                                                 // TTEI
      {-1, -1, -1, -1, -1, -1, -1, TTNM, -1, NO, -1, -1, -1, -1},                                // N
      {Done, Done, Done, Done, Done, Done, Done, Done, Done, Done, Done, TTNM2, Done, Done},     // TTNM
      ALL(Done),                                                                                 // TTNM2
      {NO2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},                                 // NO
      {-1, NO3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},                                 // NO2
      ALL(NOName),                                                                               // NO3
      {NO4, -1, ADone, NO3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},                             // NOName
      {-1, -1, ADone, NO3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},                              // NO4
      {-1, -1, ENNmt, -1, ENNmt, ENNmt, ENNmt, ENNmt, ENNmt, ENNmt, ENNmt, ENNmt, ENNmt, ENNmt}, // EN
      {EN2, -1, ADone, EN, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},                              // ENNmt
      {-1, -1, ADone, EN, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},                               // EN2
  };
#undef ALL
  // One text for each of the 21 states. States whose action only moves ahead cannot return
  // StepFailed, so their MsgNone is never looked up.
  static const Msg failMsg[] = {MsgNone, MsgUnexpectedChar, MsgUnexpectedChar, MsgUnexpectedChar,
                                MsgNone, MsgUnexpectedChar, MsgNone,           MsgUnexpectedChar,
                                MsgNone, MsgUnexpectedChar, MsgNone,           MsgUnexpectedChar,
                                MsgNone, MsgNone,           MsgName,           MsgNone,
                                MsgNone, MsgNmtoken,        MsgNone,           MsgNone,
                                MsgNone};
  const Msg errMsg = MsgLetterExpected;

  // The keyword letters follow the punctuation, in the order of the inputs.
  return drive(
      table, failMsg, errMsg, [this]() -> int { return is_S(c) ? InpWs : inputOf("()|CEIMNORSY", InpOp, InpUnknown); },
      [this](signed char &state) -> Step {
        switch (state)
        {
          case ST: return need(parseString("CDATA"));
          case TTI: return need(parseString("ID"));
          case TTI2: return need(parseString("REF"));
          case TTE: return need(parseString("ENTIT"));
          case TTEI: return need(parseString("IES"));
          case TTNM: return need(parseString("MTOKEN"));
          case NO: return need(parseString("OTATION"));
          case TTI3:
          case TTEY:
          case N:
          case TTNM2: next(); return StepOn;
          // The two endings differ: ADone consumes the ')' of a list, while Done accepts without
          // reading on, because the character that ended the keyword belongs to
          // parseAttlistDecl(), which demands white space there.
          case ADone: next(); return StepAccept;
          case NO2:
          case NO4:
          case EN2: eat_ws(); return StepOn;
          case NO3:
          case EN:
            // Skips the '(' or '|' and the white space after it, so both lists reuse one state for
            // their first and their later entries.
            next();
            eat_ws();
            return StepOn;
          case NOName: return need(parseName(false));
          case ENNmt: return need(parseNmtoken());
          case Done: return StepAccept;
          default: return StepOn;
        }
      });
}

// Reads SYSTEM "s" or PUBLIC "p" "s" into d->externalPublicId and d->externalSystemId. After the
// public literal the machine joins the SYSTEM path at SysSQ or SysDQ. With allowPublicID the
// system literal may be absent. A caller can tell the forms apart because an identifier that was
// not given stays null.
bool QXmlSimpleReader::parseExternalID(bool allowPublicID)
{
  enum {
    Init,
    Sys,
    SysWS,
    SysSQ,
    SysSQ2,
    SysDQ,
    SysDQ2,
    Pub,
    PubWS,
    PubSQ,
    PubSQ2,
    PubDQ,
    PubDQ2,
    PubE,
    PubWS2,
    PDone,
    Done
  };
  enum { InpSQ, InpDQ, InpS, InpP, InpWs, InpUnknown };
  // A literal opened by one kind of quote has its own pair of states, so the table knows which
  // quote closes it. In a system literal the other quote is ordinary text. An empty literal goes
  // straight from SysSQ or SysDQ to Done.
  static const signed char table[15][6] = {
      {-1, -1, Sys, Pub, -1, -1},                     // Init
      {-1, -1, -1, -1, SysWS, -1},                    // Sys
      {SysSQ, SysDQ, -1, -1, -1, -1},                 // SysWS
      {Done, SysSQ2, SysSQ2, SysSQ2, SysSQ2, SysSQ2}, // SysSQ
      {Done, SysSQ2, SysSQ2, SysSQ2, SysSQ2, SysSQ2}, // SysSQ2
      {SysDQ2, Done, SysDQ2, SysDQ2, SysDQ2, SysDQ2}, // SysDQ
      {SysDQ2, Done, SysDQ2, SysDQ2, SysDQ2, SysDQ2}, // SysDQ2
      {-1, -1, -1, -1, PubWS, -1},                    // Pub
      {PubSQ, PubDQ, -1, -1, -1, -1},                 // PubWS
      {PubE, -1, PubSQ2, PubSQ2, PubSQ2, PubSQ2},     // PubSQ
      {PubE, -1, PubSQ2, PubSQ2, PubSQ2, PubSQ2},     // PubSQ2
      {-1, PubE, PubDQ2, PubDQ2, PubDQ2, PubDQ2},     // PubDQ
      {-1, PubE, PubDQ2, PubDQ2, PubDQ2, PubDQ2},     // PubDQ2
      {PDone, PDone, PDone, PDone, PubWS2, PDone},    // PubE
      {SysSQ, SysDQ, PDone, PDone, PDone, PDone},     // PubWS2
  };
  const Msg errMsg = MsgUnexpectedChar;

  d->externalSystemId = QString();
  d->externalPublicId = QString();
  return drive(
      table, nullptr, errMsg,
      [this]() -> int {
        // The letters 'S' and 'P' matter only in Init; inside literals their columns lead to the
        // same state as any other text.
        int input = inputOf("'\"SP", InpSQ, InpUnknown);
        if (input == InpUnknown && is_S(c)) input = InpWs;
        return input;
      },
      [this, allowPublicID](signed char &state) -> Step {
        switch (state)
        {
          case Sys: return parseString("SYSTEM") ? StepOn : stop(MsgUnexpectedChar);
          case Pub: return parseString("PUBLIC") ? StepOn : stop(MsgUnexpectedChar);
          case SysWS:
          case PubWS: eat_ws(); return StepOn;
          case SysSQ:
          case SysDQ:
          case PubSQ:
          case PubDQ:
            // Clears the buffer and skips the opening quote. The quote itself is never added, so
            // the text holds only what stands between the quotes.
            stringClear();
            next();
            return StepOn;
          case SysSQ2:
          case SysDQ2:
          case PubSQ2:
          case PubDQ2:
            stringAddC();
            next();
            return StepOn;
          case PubE: next(); return StepOn;
          case PubWS2:
            // Must happen before the system literal starts, because SysSQ and SysDQ clear the
            // buffer that still holds the public one.
            d->externalPublicId = string();
            eat_ws();
            return StepOn;
          case PDone:
            // Reached when something other than white space or a quote follows the public literal.
            // Only a notation may end there. The character is not consumed: in PUBLIC "p"> the '>'
            // is left for parseNotationDecl().
            if (!allowPublicID) return stop(MsgUnexpectedChar);
            d->externalPublicId = string();
            return StepAccept;
          case Done:
            d->externalSystemId = string();
            next();
            return StepAccept;
          default: return StepOn;
        }
      });
}

// Handles general and parameter entities, each with a literal value or an external identifier. A
// '%' after the first white space leads to the parameter branch, from PEDec on. Actions that
// complete an entity break out of the switch to the common declaring step at its end, and all
// others return directly. For NTITY e "v"> the states are Ent, Ws1, Name, Ws2, EValue, EDDone.
bool QXmlSimpleReader::parseEntityDecl()
{
  enum {
    Init,
    Ent,
    Ws1,
    Name,
    Ws2,
    EValue,
    ExtID,
    Ws3,
    Ndata,
    Ws4,
    NNam,
    PEDec,
    Ws6,
    PENam,
    Ws7,
    PEVal,
    PEEID,
    WsE,
    EDDone,
    Done
  };
  enum { InpWs, InpPer, InpQuot, InpGt, InpN, InpUnknown };
  // EDDone and Done both end on '>', but EDDone follows entities that were declared already. Done
  // is reached only from ExtID and Ws3, where an external general entity cannot be declared
  // earlier because NDATA might still follow.
  static const signed char table[18][6] = {
      {-1, -1, -1, -1, Ent, -1},       // Init
      {Ws1, -1, -1, -1, -1, -1},       // Ent
      {-1, PEDec, -1, -1, Name, Name}, // Ws1
      {Ws2, -1, -1, -1, -1, -1},       // Name
      {-1, -1, EValue, -1, -1, ExtID}, // Ws2
      {WsE, -1, -1, EDDone, -1, -1},   // EValue
      {Ws3, -1, -1, Done, -1, -1},     // ExtID
      {-1, -1, -1, Done, Ndata, -1},   // Ws3
      {Ws4, -1, -1, -1, -1, -1},       // Ndata
      {-1, -1, -1, -1, NNam, NNam},    // Ws4
      {WsE, -1, -1, EDDone, -1, -1},   // NNam
      {Ws6, -1, -1, -1, -1, -1},       // PEDec
      {-1, -1, -1, -1, PENam, PENam},  // Ws6
      {Ws7, -1, -1, -1, -1, -1},       // PENam
      {-1, -1, PEVal, -1, -1, PEEID},  // Ws7
      {WsE, -1, -1, EDDone, -1, -1},   // PEVal
      {WsE, -1, -1, EDDone, -1, -1},   // PEEID
      {-1, -1, -1, EDDone, -1, -1},    // WsE
  };
  static const Msg failMsg[] = {MsgNone,           MsgUnexpectedChar,
                                MsgNone,           MsgName,
                                MsgNone,           MsgEntityValueDecl,
                                MsgExternalId,     MsgNone,
                                MsgUnexpectedChar, MsgNone,
                                MsgName,           MsgNone,
                                MsgNone,           MsgName,
                                MsgNone,           MsgEntityValueDecl,
                                MsgExternalId,     MsgNone,
                                MsgNone,           MsgNone};
  const Msg errMsg = MsgLetterExpected;

  // Declares the entity the declaration names; false when a handler refuses.
  auto declare = [this](signed char state) {
    // Still the declared name: values, identifiers and notation names are read into other buffers.
    const QString &ename = name();
    bool accepted = true;
    switch (state)
    {
      case EValue:
        // Each case stores the entity before telling the handler, so the entity is already known
        // during the callback.
        d->internalEntities.insert(ename, string());
        accepted = !declHnd || declHnd->internalEntityDecl(ename, string());
        break;
      case PEVal:
        d->internalParameterEntities.insert(ename, string());
        // The map key has no '%', but the handler gets it as part of the name, so it can tell
        // parameter entities from general ones.
        accepted = !declHnd || declHnd->internalEntityDecl(QString(QChar('%')) + ename, string());
        break;
      case PEEID:
      {
        QXmlSimpleReaderPrivate::ExternParameterEntity e;
        e.publicId = d->externalPublicId;
        e.systemId = d->externalSystemId;
        d->externalParameterEntities.insert(ename, e);
        accepted = !declHnd ||
                   declHnd->externalEntityDecl(QString(QChar('%')) + ename, d->externalPublicId, d->externalSystemId);
        break;
      }
      case NNam:
      {
        QXmlSimpleReaderPrivate::ExternEntity e;
        e.publicId = d->externalPublicId;
        e.systemId = d->externalSystemId;
        // NNam read the notation with parseName(true), which put it into the reference buffer.
        e.notation = ref();
        d->externalEntities.insert(ename, e);
        // Unparsed entities are reported to the DTD handler, the other kinds to the declaration
        // handler. The refusal therefore returns from here, as the common return below would ask
        // the wrong handler for its text.
        if (dtdHnd && !dtdHnd->unparsedEntityDecl(ename, d->externalPublicId, d->externalSystemId, ref()))
          return dtdRefused();
        break;
      }
      default:
      { // Done: an external parsed entity
        QXmlSimpleReaderPrivate::ExternEntity e;
        e.publicId = d->externalPublicId;
        e.systemId = d->externalSystemId;
        d->externalEntities.insert(ename, e);
        accepted = !declHnd || declHnd->externalEntityDecl(ename, d->externalPublicId, d->externalSystemId);
        break;
      }
    }
    // declRefused() runs only if accepted is false, and that can only happen with a non-null
    // declHnd, which it dereferences.
    return accepted || declRefused();
  };

  return drive(
      table, failMsg, errMsg,
      [this]() -> int {
        if (is_S(c)) return InpWs;
        // Both quotes open a value, so the single quote is mapped to the input of the double one.
        // parseEntityValue() looks at the character again to learn which quote must close it.
        if (c == '\'') return InpQuot;
        return inputOf("%\">N", InpPer, InpUnknown);
      },
      [this, &declare](signed char &state) -> Step {
        switch (state)
        {
          case Ent: return need(parseString("NTITY"));
          case Ws1:
          case Ws2:
          case Ws3:
          case Ws4:
          case Ws6:
          case Ws7:
          case WsE: eat_ws(); return StepOn;
          case Name:
          case PENam: return need(parseName(false));
          case EValue:
          case PEVal:
            if (!parseEntityValue()) return StepFailed;
            break;
          case ExtID: return need(parseExternalID(false));
          case PEEID:
            if (!parseExternalID(false)) return StepFailed;
            break;
          case Ndata: return need(parseString("NDATA"));
          case NNam:
            // Reads into the reference buffer; parseName(false) would replace the entity's name
            // before it is declared.
            if (!parseName(true)) return StepFailed;
            break;
          case PEDec: next(); return StepOn;
          case EDDone: next(); return StepAccept;
          // Breaks instead of returning, so that the external parsed entity is declared below, now
          // that '>' has shown that no NDATA follows.
          case Done: next(); break;
          default: return StepOn;
        }
        // The first declaration of a name binds it.
        if (!entityExist(name()) && !declare(state)) return StepStop;
        return state == Done ? StepAccept : StepOn;
      });
}

// Reads a quoted entity value into the string buffer, entered on the opening quote. References are
// handled while reading: parameter references insert their text into the input, and the loop then
// reads that text like the rest of the value. The value is left in string() for parseEntityDecl().
bool QXmlSimpleReader::parseEntityValue()
{
  enum { Init, Dq, DqC, DqPER, DqRef, Sq, SqC, SqPER, SqRef, Done };
  enum { InpDq, InpSq, InpAmp, InpPer, InpUnknown };
  // The rows for the two quote kinds mirror each other. Only the opening kind leads to Done, so in
  // "it's" the single quote is added as text.
  static const signed char table[9][5] = {
      {Dq, Sq, -1, -1, -1},           // Init
      {Done, DqC, DqRef, DqPER, DqC}, // Dq
      {Done, DqC, DqRef, DqPER, DqC}, // DqC
      {Done, DqC, DqRef, DqPER, DqC}, // DqPER
      {Done, DqC, DqRef, DqPER, DqC}, // DqRef
      {SqC, Done, SqRef, SqPER, SqC}, // Sq
      {SqC, Done, SqRef, SqPER, SqC}, // SqC
      {SqC, Done, SqRef, SqPER, SqC}, // SqPER
      {SqC, Done, SqRef, SqPER, SqC}, // SqRef
  };
  const Msg errMsg = MsgLetterExpected;

  // parseReference() needs a flag to write to, but its answer has no use here, so it goes to a
  // local that is never read.
  bool scratch = false;
  return drive(
      table, nullptr, errMsg, [this]() { return inputOf("\"'&%", InpDq, InpUnknown); },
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
          case DqPER:
          // No table of texts is passed to drive(), so failures are reported with stop() and never
          // returned as StepFailed.
          case SqPER: return parsePEReference(InEntityValue) ? StepOn : stop(MsgDocType);
          case DqRef:
          case SqRef: return parseReference(scratch, InEntityValue) ? StepOn : stop(MsgReference);
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}

// Reads %name; and puts the entity's replacement text in front of the remaining input. Only
// internal parameter entities are expanded; a name not found among them, external ones included,
// is reported through skippedEntity() and reading goes on after the ';'.
bool QXmlSimpleReader::parsePEReference(EntityRecognitionContext context)
{
  enum { Init, Next, Name, Done };
  enum { InpSemi, InpPer, InpUnknown };
  static const signed char table[3][3] = {
      {-1, Next, -1}, // Init
      {-1, -1, Name}, // Next
      {Done, -1, -1}, // Name
  };
  const Msg errMsg = MsgLetterExpected;

  return drive(
      table, nullptr, errMsg, [this]() { return inputOf(";%", InpSemi, InpUnknown); },
      [this, context](signed char &state) -> Step {
        switch (state)
        {
          case Next: next(); return StepOn;
          case Name:
          {
            if (!parseName(true)) return stop(MsgName);
            // A copy, so the name does not depend on what is read into the reference buffer later.
            QString reference = ref();
            QMap<QString, QString>::Iterator it = d->internalParameterEntities.find(reference);
            if (it == d->internalParameterEntities.end())
            {
              if (contentHnd && !contentHnd->skippedEntity(QString(QChar('%')) + reference))
                return onIf(contentRefused());
            }
            else if (context == InEntityValue)
            {
              // Quotes in the text would end the literal it is read into.
              *it = escapeQuotes(*it);
              // The current character is still the ';' at this point, and Done needs to see it.
              // The next() in Done then delivers the first inserted character.
              if (!pushReplacement(*it)) return stop(MsgNone);
            }
            else if (context == InDTD)
            {
              // In the DTD the text gets a space on each side, so it cannot merge with the
              // characters around it. The spaces fit the callers' table: after PER, parseDoctype()
              // accepts white space and moves to Ws4.
              if (!pushReplacement(QString(QChar(' ')) + *it + QString(QChar(' ')))) return stop(MsgNone);
            }
            return StepOn;
          }
          case Done: next(); return StepAccept;
          default: return StepOn;
        }
      });
}
