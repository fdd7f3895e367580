/* The VHDL grammar: finds declarations and statements in the tokens of the
 * VHDL tokenizer, rebuilds the text of each construct and files entries for
 * the declarations. It is permissive, reports nothing and recovers at a few
 * fixed points, so that what was filed before an error stays.
 */
%require "3.8"
%language "c++"
%define api.value.type {YYMM}

%code requires {
#include "qcstring.h"
// A construct's semantic value: its rebuilt text.
struct YYMM
{
    int itype = 0;
    QCString qstr;
};
}

%code {
#include "vhdl/vhdlparsestate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/options.h"
#include "config/message.h"
#include "model/arguments.h"
#include "model/entry.h"
#include "model/memberdef.h"
#include "util/misspelling.h"
#include "vhdl/flowchart.h"
#include "vhdl/vhdlbinding.h"
#include "vhdl/vhdldocgen.h"
#include "vhdl/vhdltokens.h"

namespace vhdlScanYY
{
int yylex(parser::semantic_type *value);
void skipGroup();
bool skipComponentRest();
QCString cutEntityName(const QCString &name);
QCString cutEntityOf(const QCString &name);
}

namespace
{
// The stack grows as deep nesting needs, up to this many states; a text
// nested deeper stops the parse.
const size_t k_maxStackDepth = 10000;
bool g_depthExceeded = false;
QCString g_label;        // label of the concurrent statement being read
QCString g_resumeLabel;  // the label a skipped text left before "process"
QCString g_seqLabel;     // label of the sequential statement being read
QCString g_contextTexts; // clause texts of the context declaration read
int g_contextLine = 0;
int g_savedParseSec = 0;

// Parentheses left open where a design unit begins: a list that lacks its
// ")" took the end of its unit with it. The lists and the unit are closed
// before the next unit, so that it is read.
int g_parenDepth = 0;
int g_unitLine = 0; // where the design unit being read begins; 0 outside one
int g_labelLine = 0; // of the statement label read last
QCString g_archName;       // of the architecture whose head was read last
QCString g_lastEntityName; // of the entity read last
void unitOpened(int line)
{
    if (g_unitLine == 0) g_unitLine = line;
}
int g_openParenLine = 0; // where the outermost open parenthesis is
bool g_closedParen = false; // the ")" read last closed a "("
bool g_inStatements = false; // in an architecture's statements
// Set by a recovery that skips tokens one by one: a parenthesised group
// read next is skipped whole, so that its ")" does not end a list.
bool g_discarding = false;
bool g_lookaheadGroupSkipped = false; // the group of the "(" read last was skipped
int g_prevToken = 0;
int g_tokenBeforePrev = 0;
std::vector<int> g_closingTokens; // returned before the next token, last first

VhdlGrammarState &st() { return vhdlGrammarState(); }
Entry *cur() { return getCurrentVhdlEntry(); }
int identLine() { return getVhdlCont()->iLine; }

bool showIncludes() { return options().SHOW_INCLUDE_FILES; }

// Bodies of processes and subprograms open at this point: a subprogram
// declared inside the charted body is no part of its chart.
int g_bodyDepth = 0;

void flowNode(int type, const char *text, const char *exp, const char *label = 0)
{
    if (g_bodyDepth <= 1) FlowChart::addFlowChart(type, text, exp, label);
}

void flowLevelUp()
{
    if (g_bodyDepth <= 1) FlowChart::moveToPrevLevel();
}

// The outermost body: its kind, and for a subprogram its entry, which holds
// the parameters (a nested subprogram takes over the grammar's own fields).
int g_outerKind = 0;
Entry *g_outerBody = 0;

// The kinds of the bodies open, innermost last, with the lines they began on.
struct OpenBody
{
    int kind;
    int line;
};
std::vector<OpenBody> g_bodies;

void bodyOpened(int kind)
{
    g_bodies.push_back({kind, getVhdlCont()->yyLineNr});
    if (g_bodyDepth++ > 0)
    {
        vhdlHoldBody(g_outerKind == VhdlDocGen::PROCESS);
        return;
    }
    g_outerKind = kind;
    g_outerBody = getCurrentVhdlEntry();
}
void bodyClosed()
{
    if (!g_bodies.empty()) g_bodies.pop_back();
    if (g_bodyDepth > 1) vhdlRestoreBody();
    if (g_bodyDepth > 0) g_bodyDepth--;
    if (g_bodyDepth == 0) g_outerBody = 0;
}

VhdlLabelState &lst() { return vhdlLabelState(); }

// The statements and bodies open, innermost last, with the parser's stack
// depth where each began: an "end process", "end function" or the end of a
// unit closes what is still open inside it, so that a lost "end if" costs
// no more than its own statement.
enum OpenKind
{
    OPEN_IF,
    OPEN_LOOP,
    OPEN_CASE,
    OPEN_PROCESS,
    OPEN_SUBPROGRAM
};
struct OpenConstruct
{
    OpenKind kind;
    size_t depth;
    int line;
};
std::vector<OpenConstruct> g_open;

void opened(OpenKind kind, size_t depth) { g_open.push_back({kind, depth, getVhdlCont()->yyLineNr}); }
void closed(OpenKind kind)
{
    while (!g_open.empty())
    {
        OpenKind k = g_open.back().kind;
        g_open.pop_back();
        if (k == kind) return;
    }
}
// After a recovery at `depth`: what began above it was discarded.
void dropOpenAbove(size_t depth)
{
    while (!g_open.empty() && g_open.back().depth > depth) g_open.pop_back();
}

// The label of the sequential statement being read, once: a statement that
// nests others takes it at its head, so nothing inside sees it.
QCString takeSeqLabel()
{
    QCString l = g_seqLabel;
    g_seqLabel.resize(0);
    return l;
}

QCString withLabel(const QCString &label, const QCString &text)
{
    return label.isEmpty() ? text : label + ":" + text;
}

void flowText(const QCString &text) { flowNode(FlowChart::FLOW_TEXT, text, 0); }

// The declarations node and the begin mark of a charted body.
void beginFlow(const QCString &decls)
{
    if (!decls.isEmpty()) flowNode(FlowChart::FLOW_VARIABLE, decls, 0);
    flowNode(FlowChart::FLOW_BEGIN, "BEGIN", 0);
}

// The start and end nodes of the chart of the body just read, then the chart.
void createFlow(int kind, Entry *e)
{
    const MemberDef *md = VhdlDocGen::getFlowMember();
    if (md == 0 || g_bodyDepth != 1) return;
    kind = g_outerKind;
    if (kind != VhdlDocGen::PROCESS) e = g_outerBody;
    if (e == 0) return;
    QCString q;
    QCString end;
    if (kind == VhdlDocGen::FUNCTION)
    {
        q = ":function( ";
        FlowChart::alignFuncProc(q, e->argList, true);
        end = "end function ";
    }
    else if (kind == VhdlDocGen::PROCEDURE)
    {
        q = ":procedure (";
        FlowChart::alignFuncProc(q, e->argList, false);
        end = "end procedure";
    }
    else
    {
        q = ":process( " + e->args;
        end = "end process ";
    }
    q += ")";
    q.prepend(VhdlDocGen::getFlowMember()->name());
    flowNode(FlowChart::FLOW_START, q, 0);
    flowNode(FlowChart::FLOW_END, end, 0);
    FlowChart::writeFlowChart();
    st().currP = 0;
}

void loopHead(int type, const QCString &exp)
{
    flowNode(type, 0, exp, lst().lab);
    lst().lab.resize(0);
}

void recordLibrary(const QCString &names)
{
    if (st().parse_sec != 0 || !showIncludes()) return;
    addVhdlType(names, getParsedLine(t_LIBRARY), Entry::VARIABLE_SEC, VhdlDocGen::LIBRARY, names, "_library_", Public);
}

void recordUse(const QCString &names)
{
    if (st().parse_sec != 0 || !showIncludes()) return;
    int line = getParsedLine(t_USE);
    int p = 0, i;
    QCString list = names;
    while (p <= (int)list.length())
    {
        i = list.find(',', p);
        if (i == -1) i = (int)list.length();
        QCString name = list.mid((uint)p, (uint)(i - p));
        if (!name.isEmpty()) addVhdlType(name, line, Entry::VARIABLE_SEC, VhdlDocGen::USE, name, "_use_", Public);
        p = i + 1;
    }
}

// A unit's entry once its first line was read.
// VHDL names are not case-sensitive: every mention of a design unit is
// filed under the spelling the run met first, so that an architecture or
// body finds its unit however either is written.
std::map<std::string, QCString> g_unitSpelling;

QCString unitName(const QCString &written)
{
    auto it = g_unitSpelling.emplace(written.lower().data() ? written.lower().data() : "", written).first;
    return it->second;
}

// Units of one name in different files are different units (one per
// library or standard version), and each keeps its own page: the first keeps
// the name, the others are registered with "-2", "-3" ... added, which no
// VHDL identifier holds. A package body takes the mark of its package in the
// same folder, whichever of the two files is read first; an architecture
// takes its entity's and never starts a mark of its own.
struct UnitCopy
{
    std::string dir;
    std::string primaryFile;             // the file of the entity or package
    std::map<std::string, std::string> secondaries; // body or architecture -> its file
};
std::map<std::string, std::vector<UnitCopy>> g_unitCopies;

enum class UnitRole
{
    Primary,
    Body,
    Architecture
};

size_t unitCopyIndex(const QCString &name, UnitRole role, const std::string &secondary)
{
    const char *f = getVhdlCont()->fileName.data();
    std::string file = f ? f : "";
    std::string dir = file.substr(0, file.rfind('/') + 1);
    QCString lower = name.lower();
    std::vector<UnitCopy> &copies = g_unitCopies[lower.data() ? lower.data() : ""];
    auto use = [&](size_t k) {
        if (role == UnitRole::Primary)
            copies[k].primaryFile = file;
        else
            copies[k].secondaries.emplace(secondary, file);
        return k;
    };
    // the first copy that `fits`, tried in the order of the tests
    auto first = [&](std::initializer_list<std::function<bool(const UnitCopy &)>> tests) -> int {
        for (const auto &fits : tests)
            for (size_t k = 0; k < copies.size(); k++)
                if (fits(copies[k])) return (int)k;
        return -1;
    };
    int k;
    if (role == UnitRole::Primary)
    {
        // a body read before its package waits for it, in its folder first
        k = first({[&](const UnitCopy &c) { return c.primaryFile == file; },
                   [&](const UnitCopy &c) { return c.primaryFile.empty() && c.dir == dir; },
                   [&](const UnitCopy &c) { return c.primaryFile.empty(); }});
    }
    else
    {
        auto free = [&](const UnitCopy &c) {
            auto it = c.secondaries.find(secondary);
            return it == c.secondaries.end() || it->second == file;
        };
        k = first({[&](const UnitCopy &c) { return c.secondaries.count(secondary) && free(c); },
                   [&](const UnitCopy &c) { return c.primaryFile == file && free(c); },
                   [&](const UnitCopy &c) { return c.dir == dir && free(c); }, free});
        if (k < 0 && role == UnitRole::Architecture && !copies.empty()) return 0;
    }
    if (k >= 0) return use((size_t)k);
    copies.push_back(UnitCopy{dir, std::string(), {}});
    return use(copies.size() - 1);
}

QCString markedUnitName(const QCString &name, UnitRole role, const QCString &secondary = QCString())
{
    QCString lowerSecondary = secondary.lower();
    size_t k = unitCopyIndex(name, role, lowerSecondary.data() ? lowerSecondary.data() : "");
    if (k == 0) return name;
    QCString marked;
    marked.sprintf("%s-%d", name.data(), (int)k + 1);
    return marked;
}

void startUnit(const QCString &name, uint64_t kind, Protection prot, int line)
{
    Entry *e = cur();
    e->name = name;
    e->section = Entry::CLASS_SEC;
    e->spec = kind;
    e->protection = prot;
    e->startLine = line;
    e->bodyLine = line;
}

void beginLost(int line)
{
    if (getVhdlCont()->fileName.isEmpty()) return;
    warn(getVhdlCont()->fileName, line, "'begin' missing before the statements; they are read from here");
}

void startEntity(const QCString &name)
{
    g_lastEntityName = name;
    startUnit(markedUnitName(unitName(name), UnitRole::Primary), VhdlDocGen::ENTITY, Public, getParsedLine(t_ENTITY));
    unitOpened(getParsedLine(t_ENTITY));
    st().lastEntity = cur();
    st().lastCompound = 0;
    newVhdlEntry();
}

void startPackage(const QCString &name)
{
    Entry *e = cur();
    st().lastCompound = e;
    int line = identLine();
    startUnit(name, VhdlDocGen::PACKAGE, Package, line);
    unitOpened(line);
    newVhdlEntry();
}

void startPrimaryPackage(const QCString &name) { startPackage(markedUnitName(unitName(name), UnitRole::Primary)); }

// An interface element with a type.
void interfaceElement(const QCString &cls, const QCString &names, const QCString &mode, const QCString &subtype,
                      const QCString &bus, const QCString &init)
{
    VhdlGrammarState &s = st();
    if (s.currP == VhdlDocGen::COMPONENT || s.parse_sec == 2) return;
    if (s.currP == VhdlDocGen::FUNCTION || s.currP == VhdlDocGen::PROCEDURE)
    {
        addProto(cls, names, mode, subtype, bus, init);
        return;
    }
    if (s.currP == VhdlDocGen::GENERIC || s.parse_sec != 1)
    {
        addVhdlType(names, identLine(), Entry::VARIABLE_SEC, (uint64_t)s.currP, subtype + bus + init, mode, Public);
    }
}

// An interface package or subprogram of a generic list.
void interfaceItem(const QCString &name, const QCString &text, int line)
{
    if (st().parse_sec != 1 || isFuncProcProced()) return;
    cur()->name = name;
    addVhdlType(name, line, Entry::VARIABLE_SEC, VhdlDocGen::GENERIC, text, "", Public);
}

void endSubprogramBody()
{
    VhdlGrammarState &s = st();
    if (s.tempEntry) s.tempEntry->endBodyLine = getVhdlCont()->yyLineNr;
    // A subprogram declared inside took over the fields: the outermost body
    // still gets its end.
    if (g_bodyDepth == 1 && g_outerBody && g_outerKind != VhdlDocGen::PROCESS)
        g_outerBody->endBodyLine = getVhdlCont()->yyLineNr;
    // Before the entry may go: the chart reads the subprogram's parameters.
    createFlow(s.currP, s.tempEntry);
    if (!s.tempEntry && (s.currP == VhdlDocGen::FUNCTION || s.currP == VhdlDocGen::PROCEDURE)) vhdlDiscardEntry();
    s.tempEntry = 0;
    s.currP = 0;
    // last: a subprogram declared inside gives the body around it its state back
    bodyClosed();
}

void endProcess(const QCString &sensitivity)
{
    VhdlGrammarState &s = st();
    s.tempEntry = cur();
    s.currP = 0;
    createFunction(s.currName, VhdlDocGen::PROCESS, sensitivity);
    s.currName.resize(0);
    Entry *e = cur();
    if (!g_label.isEmpty())
    {
        e->name = g_label;
        s.currName = g_label;
    }
    else
    {
        e->name = VhdlDocGen::getProcessNumber();
    }
    e->endBodyLine = getVhdlCont()->yyLineNr;
    createFlow(VhdlDocGen::PROCESS, e);
    bodyClosed();
    newVhdlEntry();
    g_label.resize(0);
    s.tempEntry = 0;
}

// Files a type declaration read whole; returns its text.
QCString fileTypeDecl(const QCString &name, const QCString &def)
{
    addVhdlType(name, getParsedLine(t_TYPE), Entry::VARIABLE_SEC, VhdlDocGen::TYPE, "", " is " + def, Public);
    return "type " + name + " is " + def + ";";
}

void endOfUnit(bool entity, bool compound)
{
    g_inStatements = false;
    // No body reaches past its unit: one whose end a syntax error took
    // must not hold what the units after it declare.
    while (g_bodyDepth > 0) bodyClosed();
    g_open.clear();
    lst().genLabels.resize(0);
    if (entity) st().lastEntity = 0;
    if (compound) st().lastCompound = 0;
}

// After a syntax error the parser goes on at the next declaration or
// statement of the part it was reading, where `depth` bodies were open: the
// bodies the skipped text opened are closed, and outside a body what was read
// for the skipped construct is forgotten, its comments with it, so that they
// document nothing that follows.
void resumeAt(int depth)
{
    g_open.clear(); // no statement is open where declarations or concurrent statements are read
    while (g_bodyDepth > depth) bodyClosed();
    if (g_bodyDepth > 0) return;
    g_label.resize(0); // a label read was the skipped statement's
    st().currP = 0;
    st().parse_sec = 0;
    st().tempEntry = 0;
    vhdlDropSkippedDocs();
}

void endComponent(const QCString &name, int line)
{
    addVhdlType(name, line, Entry::VARIABLE_SEC, VhdlDocGen::COMPONENT, "", "", Public);
    st().currP = 0;
}

// A list whose ")" is missing ends at the ";" that ends its declaration or
// statement: the ";" is read again there.
void endListAtSemicolon() { g_closingTokens.push_back(t_Semicolon); }

// The element lists of "( a , b )" texts: the first element and a blank,
// then " ," and each further element.
QCString firstOfList(const QCString &s) { return s + " "; }
} // namespace

void resetUnitSpellings()
{
    g_unitSpelling.clear();
    g_unitCopies.clear();
}

// A recovery that skips tokens one by one skips a parenthesised group whole,
// so that its ")" ends no list around it: the lookahead's group now, or the
// next token's when it is read.
#define SKIP_GROUPS()                                                                                          \
    do                                                                                                         \
    {                                                                                                          \
        if (yyla.empty())                                                                                      \
            g_discarding = true;                                                                               \
        else if (yyla.kind() == symbol_kind::S_t_LeftParen && !g_lookaheadGroupSkipped)                         \
            skipGroup();                                                                                       \
    } while (0)

// A slip in a component's declaration: the rest of it is skipped, the
// lookahead with it.
#define SKIP_COMPONENT_REST()                                                                                  \
    do                                                                                                         \
    {                                                                                                          \
        if (!yyla.empty() && skipComponentRest()) yyla.clear();                                                \
    } while (0)

#define CHECK_DEPTH()                                                                                          \
    do                                                                                                         \
    {                                                                                                          \
        if (yystack_.size() > k_maxStackDepth)                                                                 \
        {                                                                                                      \
            g_depthExceeded = true;                                                                            \
            YYABORT;                                                                                           \
        }                                                                                                      \
    } while (0)
}

%token t_ABSTRLIST 258
%token t_CHARLIST 259
%token t_DIGIT 260
%token t_STRING 261
%token t_LETTER 262
%token t_ACCESS 263
%token t_AFTER 264
%token t_ALIAS 265
%token t_ALL 266
%token t_AND 267
%token t_ARCHITECTURE 268
%token t_ARRAY 269
%token t_ASSERT 270
%token t_ATTRIBUTE 271
%token t_BEGIN 272
%token t_BLOCK 273
%token t_BODY 274
%token t_BUFFER 275
%token t_BUS 276
%token t_CASE 277
%token t_COMPONENT 278
%token t_CONFIGURATION 279
%token t_CONSTANT 280
%token t_DISCONNECT 281
%token t_DOWNTO 282
%token t_ELSE 283
%token t_ELSIF 284
%token t_END 285
%token t_ENTITY 286
%token t_EXIT 287
%token t_FILE 288
%token t_FOR 289
%token t_FUNCTION 290
%token t_GENERATE 291
%token t_GENERIC 292
%token t_GUARDED 293
%token t_IF 294
%token t_IN 295
%token t_INOUT 296
%token t_IS 297
%token t_LABEL 298
%token t_LIBRARY 299
%token t_LINKAGE 300
%token t_LOOP 301
%token t_MAP 302
%token t_NAND 303
%token t_NEW 304
%token t_NEXT 305
%token t_NOR 306
%token t_NULL 307
%token t_OF 308
%token t_ON 309
%token t_OPEN 310
%token t_OR 311
%token t_OTHERS 312
%token t_OUT 313
%token t_PACKAGE 314
%token t_PORT 315
%token t_PROCEDURE 316
%token t_PROCESS 317
%token t_RANGE 318
%token t_RECORD 319
%token t_REGISTER 320
%token t_REPORT 321
%token t_RETURN 322
%token t_SELECT 323
%token t_SEVERITY 324
%token t_SIGNAL 325
%token t_SUBTYPE 326
%token t_THEN 327
%token t_TO 328
%token t_TRANSPORT 329
%token t_TYPE 330
%token t_UNITS 331
%token t_UNTIL 332
%token t_USE 333
%token t_VARIABLE 334
%token t_WAIT 335
%token t_WHEN 336
%token t_WHILE 337
%token t_WITH 338
%token t_XOR 339
%token t_IMPURE 340
%token t_PURE 341
%token t_GROUP 342
%token t_POSTPONED 343
%token t_SHARED 344
%token t_XNOR 345
%token t_SLL 346
%token t_SRA 347
%token t_SLA 348
%token t_SRL 349
%token t_ROR 350
%token t_ROL 351
%token t_UNAFFECTED 352
%token t_ASSUME_GUARANTEE 353
%token t_ASSUME 354
%token t_CONTEXT 355
%token t_COVER 356
%token t_DEFAULT 357
%token t_FAIRNESS 358
%token t_FORCE 359
%token t_INERTIAL 360
%token t_LITERAL 361
%token t_PARAMETER 362
%token t_PROTECTED 363
%token t_PROPERTY 364
%token t_REJECT 365
%token t_RELEASE 366
%token t_RESTRICT 367
%token t_RESTRICT_GUARANTEE 368
%token t_SEQUENCE 369
%token t_STRONG 370
%token t_VMODE 371
%token t_VPROP 372
%token t_VUNIT 373
%token t_SLSL 374
%token t_SRSR 375
%token t_QQ 376
%token t_QGT 377
%token t_QLT 378
%token t_QG 379
%token t_QL 380
%token t_QEQU 381
%token t_QNEQU 382
%token t_GESym 383
%token t_GTSym 384
%token t_LESym 385
%token t_LTSym 386
%token t_NESym 387
%token t_EQSym 388
%token t_Ampersand 389
%token t_Minus 390
%token t_Plus 391
%token t_REM 393
%token t_MOD 394
%token t_Slash 395
%token t_Star 396
%token t_NOT 398
%token t_ABS 399
%token t_DoubleStar 400
%token t_Apostrophe 401
%token t_LeftParen 402
%token t_RightParen 403
%token t_Comma 404
%token t_VarAsgn 405
%token t_Colon 406
%token t_Semicolon 407
%token t_Arrow 408
%token t_Box 409
%token t_Bar 410
%token t_Dot 411
%token t_Q 412
%token t_At 413
%token t_Neg 414
%token t_LEFTBR 415
%token t_RIGHTBR 416
%token t_ToolDir 417
%token MED_PRECEDENCE 392
%token MAX_PRECEDENCE 397

%left t_AND t_OR t_XOR t_XNOR t_NAND t_NOR
%left t_EQSym t_NESym t_LTSym t_LESym t_GTSym t_GESym t_QEQU t_QNEQU t_QL t_QLT t_QG t_QGT
%left t_SLL t_SRL t_SLA t_SRA t_ROL t_ROR
%left t_Plus t_Minus t_Ampersand
%left MED_PRECEDENCE
%left t_Star t_Slash t_MOD t_REM
%right t_DoubleStar
%right MAX_PRECEDENCE

%start start

%%

start : design_file ;

design_file : unit_list
            | process_body
            | t_Identifier t_Colon { g_label = $1.qstr; } process_body { g_label.resize(0); }
            | subprogram_body
            ;

/* Parentheses a unit left open end with it. */
unit_list : %empty
          | unit_list design_unit { g_parenDepth = 0; g_unitLine = 0; }
          ;

design_unit : context_item
            | entity_decl
            | architecture_body
            | package_decl
            | package_body
            | configuration_decl
            | context_decl
            | stray_end
            /* a text no unit can begin with is skipped up to the next unit
               or clause */
            | error { resumeAt(0); endOfUnit(true, true); g_unitLine = 0; SKIP_GROUPS(); }
            ;

context_item : library_clause | use_clause | context_ref ;

/* An end with no unit open, as when a unit's last line is written twice: it
   costs its own line, and its keyword begins no unit. */
stray_end : t_END stray_end_tail t_Semicolon
              {
                if (!getVhdlCont()->fileName.isEmpty())
                  warn(getVhdlCont()->fileName, getParsedLine(t_END), "'end' where no design unit is open; it is skipped");
              }
          ;
stray_end_tail : %empty | t_Identifier | unit_word id_opt | t_PACKAGE t_BODY id_opt ;
unit_word : t_ENTITY | t_ARCHITECTURE | t_PACKAGE | t_CONFIGURATION | t_CONTEXT ;

/* ---- literals and names ---- */

t_Identifier : t_LETTER { $$.qstr = $1.qstr; } ;
t_AbstractLit : t_ABSTRLIST { $$.qstr = $1.qstr; } ;
t_CharacterLit : t_CHARLIST { $$.qstr = $1.qstr; } ;
t_BitStringLit : t_DIGIT { $$.qstr = $1.qstr; } ;
t_StringLit : t_STRING { $$.qstr = $1.qstr; } ;

idf_list : t_Identifier { $$.qstr = $1.qstr; }
         | idf_list t_Comma t_Identifier { $$.qstr = $1.qstr + "," + $3.qstr; }
         ;

dotted_name : t_Identifier { $$.qstr = $1.qstr; }
            | dotted_name t_Dot t_Identifier { $$.qstr = $1.qstr + "." + $3.qstr; }
            ;

mark : dotted_name { $$.qstr = $1.qstr; } ;

id_opt : %empty { $$.qstr.resize(0); } | t_Identifier { $$.qstr = $1.qstr; } ;
is_opt : %empty | t_IS ;

suffix : t_Identifier { $$.qstr = $1.qstr; }
       | t_StringLit { $$.qstr = $1.qstr; }
       | t_CharacterLit { $$.qstr = $1.qstr; }
       | t_ALL { $$.qstr = "all"; }
       ;

name : t_Identifier { $$.qstr = $1.qstr; }
     | t_StringLit { $$.qstr = $1.qstr; }
     | name t_Dot suffix { $$.qstr = $1.qstr + "." + $3.qstr; }
     | name assoc_list { $$.qstr = $1.qstr + " " + $2.qstr; }
     | name t_Apostrophe t_Identifier
         { $$.qstr = $1.qstr.find(' ') == -1 ? $1.qstr + "' " + $3.qstr : $1.qstr + " '" + $3.qstr; }
     | name t_Apostrophe t_RANGE { $$.qstr = $1.qstr + "' range "; }
     | name t_Apostrophe t_SUBTYPE { $$.qstr = $1.qstr + "' subtype"; }
     | external_name { $$.qstr = $1.qstr; }
     ;

external_name : t_SLSL ext_class ext_path t_Colon subtype_indication t_SRSR
                  { $$.qstr = "<<" + $2.qstr + $3.qstr + ":" + $5.qstr + ">>"; } ;
ext_class : t_CONSTANT { $$.qstr = "constant "; }
          | t_SIGNAL { $$.qstr = "signal "; }
          | t_VARIABLE { $$.qstr = "variable "; }
          ;
ext_path : t_Dot ext_elements t_Identifier { $$.qstr = "." + $2.qstr + $3.qstr; }
         | ext_up ext_elements t_Identifier { $$.qstr = $1.qstr + $2.qstr + $3.qstr; }
         | t_At dotted_name { $$.qstr = "@" + $2.qstr; }
         ;
ext_up : t_Neg t_Dot { $$.qstr = "^."; } | ext_up t_Neg t_Dot { $$.qstr = $1.qstr + "^."; } ;
ext_elements : %empty { $$.qstr.resize(0); }
             | ext_elements t_Identifier t_Dot { $$.qstr = $1.qstr + $2.qstr + "."; }
             | ext_elements t_Identifier t_LeftParen expr t_RightParen t_Dot
                 { $$.qstr = $1.qstr + $2.qstr + "(" + $4.qstr + ")."; }
             ;

lparen : t_LeftParen { CHECK_DEPTH(); } ;

assoc_list : lparen assoc_items t_RightParen
               { $$.qstr = $2.qstr == "open" ? QCString(" ( open ) ") : "( " + $2.qstr + " )"; }
           | lparen error t_RightParen { $$.qstr.resize(0); }
           | lparen error t_Semicolon { endListAtSemicolon(); $$.qstr.resize(0); }
           ;
assoc_items : assoc_item { $$.qstr = $1.qstr; }
            | assoc_items t_Comma assoc_item { $$.qstr = $1.qstr + " ," + $3.qstr; }
            ;
assoc_item : actual { $$.qstr = $1.qstr; }
           | choices t_Arrow actual { $$.qstr = $1.qstr + "=>" + $3.qstr; }
           | expr direction expr { $$.qstr = $1.qstr + "  " + $2.qstr + "  " + $3.qstr; }
           ;
actual : expr { $$.qstr = $1.qstr; }
       | t_OPEN { $$.qstr = "open"; }
       | t_INERTIAL expr { $$.qstr = "inertial " + $2.qstr; }
       | t_Box { $$.qstr = "<>"; }
       | t_DEFAULT { $$.qstr = "default"; }
       ;

direction : t_TO { $$.qstr = " to "; } | t_DOWNTO { $$.qstr = " downto "; } ;

/* ---- expressions ---- */

expr : primary { $$.qstr = $1.qstr; }
     | expr t_AND expr { $$.qstr = $1.qstr + " and " + $3.qstr; }
     | expr t_OR expr { $$.qstr = $1.qstr + " or " + $3.qstr; }
     | expr t_XOR expr { $$.qstr = $1.qstr + " xor " + $3.qstr; }
     | expr t_NAND expr { $$.qstr = $1.qstr + " nand " + $3.qstr; }
     | expr t_NOR expr { $$.qstr = $1.qstr + " nor " + $3.qstr; }
     | expr t_XNOR expr { $$.qstr = $1.qstr + " xnor " + $3.qstr; }
     | expr t_SLL expr { $$.qstr = $1.qstr + " sll " + $3.qstr; }
     | expr t_SRA expr { $$.qstr = $1.qstr + " sra " + $3.qstr; }
     | expr t_SLA expr { $$.qstr = $1.qstr + " sla " + $3.qstr; }
     | expr t_SRL expr { $$.qstr = $1.qstr + " srl " + $3.qstr; }
     | expr t_ROR expr { $$.qstr = $1.qstr + " ror " + $3.qstr; }
     | expr t_ROL expr { $$.qstr = $1.qstr + " rol " + $3.qstr; }
     | expr t_MOD expr { $$.qstr = $1.qstr + " mod " + $3.qstr; }
     | expr t_REM expr { $$.qstr = $1.qstr + " rem " + $3.qstr; }
     | expr t_Ampersand expr { $$.qstr = $1.qstr + " & " + $3.qstr; }
     | expr t_Star expr { $$.qstr = $1.qstr + " * " + $3.qstr; }
     | expr t_Plus expr { $$.qstr = $1.qstr + " + " + $3.qstr; }
     | expr t_Minus expr { $$.qstr = $1.qstr + " - " + $3.qstr; }
     | expr t_LESym expr { $$.qstr = $1.qstr + " <= " + $3.qstr; }
     | expr t_GESym expr { $$.qstr = $1.qstr + " >= " + $3.qstr; }
     | expr t_LTSym expr { $$.qstr = $1.qstr + " < " + $3.qstr; }
     | expr t_GTSym expr { $$.qstr = $1.qstr + " > " + $3.qstr; }
     | expr t_EQSym expr { $$.qstr = $1.qstr + " = " + $3.qstr; }
     | expr t_NESym expr { $$.qstr = $1.qstr + " != " + $3.qstr; }
     | expr t_Slash expr { $$.qstr = $1.qstr + " / " + $3.qstr; }
     | expr t_QNEQU expr { $$.qstr = $1.qstr + " ?/= " + $3.qstr; }
     | expr t_QEQU expr { $$.qstr = $1.qstr + " ?= " + $3.qstr; }
     | expr t_QL expr { $$.qstr = $1.qstr + " ?< " + $3.qstr; }
     | expr t_QG expr { $$.qstr = $1.qstr + " ?> " + $3.qstr; }
     | expr t_QLT expr { $$.qstr = $1.qstr + " ?<= " + $3.qstr; }
     | expr t_QGT expr { $$.qstr = $1.qstr + " ?>= " + $3.qstr; }
     | expr t_DoubleStar expr { $$.qstr = $1.qstr + " ** " + $3.qstr; }
     | t_QQ expr %prec MAX_PRECEDENCE { $$.qstr = " ?? " + $2.qstr; }
     | t_Plus expr %prec MAX_PRECEDENCE { $$.qstr = "+" + $2.qstr; }
     | t_Minus expr %prec MAX_PRECEDENCE { $$.qstr = "-" + $2.qstr; }
     | t_ABS expr %prec MAX_PRECEDENCE { $$.qstr = "abs " + $2.qstr; }
     | t_NOT expr %prec MAX_PRECEDENCE { $$.qstr = "not " + $2.qstr; }
     | t_AND expr %prec MAX_PRECEDENCE { $$.qstr = "and " + $2.qstr; }
     | t_OR expr %prec MAX_PRECEDENCE { $$.qstr = "or " + $2.qstr; }
     | t_NAND expr %prec MAX_PRECEDENCE { $$.qstr = "nand " + $2.qstr; }
     | t_NOR expr %prec MAX_PRECEDENCE { $$.qstr = "nor " + $2.qstr; }
     | t_XOR expr %prec MAX_PRECEDENCE { $$.qstr = "xor " + $2.qstr; }
     | t_XNOR expr %prec MAX_PRECEDENCE { $$.qstr = "xnor " + $2.qstr; }
     ;

primary : name { $$.qstr = $1.qstr; }
        | t_AbstractLit { $$.qstr = $1.qstr; }
        | t_AbstractLit t_Identifier { $$.qstr = $1.qstr + " " + $2.qstr; }
        | t_CharacterLit { $$.qstr = $1.qstr; }
        | t_BitStringLit { $$.qstr = $1.qstr; }
        | t_NULL { $$.qstr = "null"; }
        | aggregate { $$.qstr = $1.qstr; }
        | name t_Apostrophe aggregate
            { $$.qstr = $3.qstr.left(1) == "(" ? $1.qstr + "'(" + $3.qstr.mid(1) : $1.qstr + "'" + $3.qstr; }
        | t_NEW name { $$.qstr.resize(0); }
        | t_NEW name t_Apostrophe aggregate { $$.qstr.resize(0); }
        ;

/* "( e )", "( a, b, ... )" or "( choices => e )" */
aggregate : lparen expr t_RightParen { $$.qstr = "(" + $2.qstr + ")"; }
          | lparen choices t_Arrow expr t_RightParen { $$.qstr = "( " + $2.qstr + "=>" + $4.qstr + " ) "; }
          | lparen agg_element t_Comma agg_elements t_RightParen
              { $$.qstr = " ( " + $2.qstr + "," + $4.qstr + " ) "; }
          ;
agg_elements : agg_element { $$.qstr = $1.qstr; }
             | agg_elements t_Comma agg_element { $$.qstr = $1.qstr + "," + $3.qstr; }
             ;
agg_element : expr { $$.qstr = $1.qstr; }
            | choices t_Arrow expr { $$.qstr = $1.qstr + "=> " + $3.qstr; }
            ;

choices : choice { $$.qstr = $1.qstr + " "; }
        | choices t_Bar choice { $$.qstr = $1.qstr + " " + " | " + $3.qstr; }
        ;
choice : expr { $$.qstr = $1.qstr; }
       | expr direction expr { $$.qstr = $1.qstr + "  " + $2.qstr + "  " + $3.qstr; }
       | t_OTHERS { $$.qstr = "others"; }
       ;

/* ranges read simple expressions */
range_constraint : t_RANGE range_spec { $$.qstr = "range " + $2.qstr; } ;
range_spec : s_expr direction s_expr { $$.qstr = $1.qstr + "  " + $2.qstr + "  " + $3.qstr; }
           | name { $$.qstr = $1.qstr; }
           ;
s_expr : s_term { $$.qstr = $1.qstr; }
       | t_Minus s_term { $$.qstr = "-" + $2.qstr; }
       | t_Plus s_term { $$.qstr = "+" + $2.qstr; }
       | s_expr t_Plus s_term { $$.qstr = $1.qstr + " + " + $3.qstr; }
       | s_expr t_Minus s_term { $$.qstr = $1.qstr + " - " + $3.qstr; }
       | s_expr t_Ampersand s_term { $$.qstr = $1.qstr + " & " + $3.qstr; }
       ;
s_term : s_factor { $$.qstr = $1.qstr; }
       | s_term t_Star s_factor { $$.qstr = $1.qstr + " * " + $3.qstr; }
       | s_term t_Slash s_factor { $$.qstr = $1.qstr + " / " + $3.qstr; }
       | s_term t_MOD s_factor { $$.qstr = $1.qstr + " mod " + $3.qstr; }
       | s_term t_REM s_factor { $$.qstr = $1.qstr + " rem " + $3.qstr; }
       ;
s_factor : s_primary { $$.qstr = $1.qstr; }
         | t_ABS s_primary { $$.qstr = "abs " + $2.qstr; }
         | t_NOT s_primary { $$.qstr = "not  " + $2.qstr; }
         | s_primary t_DoubleStar s_primary { $$.qstr = $1.qstr + " ** " + $3.qstr; }
         ;
s_primary : t_AbstractLit { $$.qstr = $1.qstr; }
          | t_AbstractLit t_Identifier { $$.qstr = $1.qstr + " " + $2.qstr; }
          | t_CharacterLit { $$.qstr = $1.qstr; }
          | t_BitStringLit { $$.qstr = $1.qstr; }
          | aggregate { $$.qstr = $1.qstr; }
          | name { $$.qstr = $1.qstr; }
          ;

subtype_indication : mark { $$.qstr = $1.qstr + " "; }
                   | mark constraints { $$.qstr = $1.qstr + " " + $2.qstr; }
                   | mark range_constraint { $$.qstr = $1.qstr + " " + $2.qstr; }
                   | mark mark range_constraint { $$.qstr = $1.qstr + " " + $2.qstr + " " + $3.qstr; }
                   | mark mark { $$.qstr = $1.qstr + " " + $2.qstr + " "; }
                   | mark mark constraints { $$.qstr = $1.qstr + " " + $2.qstr + " " + $3.qstr; }
                   /* an element resolution before the type mark: (resolved) t */
                   | assoc_list mark { $$.qstr = $1.qstr + " " + $2.qstr + " "; }
                   | assoc_list mark constraints { $$.qstr = $1.qstr + " " + $2.qstr + " " + $3.qstr; }
                   ;
/* the array's own constraint, then those of its elements: t(0 to 3)(7 downto 0) */
constraints : assoc_list { $$.qstr = $1.qstr; }
            | constraints assoc_list { $$.qstr = $1.qstr + $2.qstr; }
            ;

init_opt : %empty { $$.qstr.resize(0); } | t_VarAsgn expr { $$.qstr = ":=" + $2.qstr; } ;

signature : t_LEFTBR t_RIGHTBR { $$.qstr = "[ ]"; }
          | t_LEFTBR sig_marks t_RIGHTBR { $$.qstr = "[" + $2.qstr + " ]"; }
          | t_LEFTBR t_RETURN mark t_RIGHTBR { $$.qstr = "[return " + $3.qstr + " ]"; }
          | t_LEFTBR sig_marks t_RETURN mark t_RIGHTBR { $$.qstr = "[" + $2.qstr + " return " + $4.qstr + " ]"; }
          ;
sig_marks : mark { $$.qstr = $1.qstr + " "; } | sig_marks t_Comma mark { $$.qstr = $1.qstr + " , " + $3.qstr; } ;
signature_opt : %empty { $$.qstr.resize(0); } | signature { $$.qstr = $1.qstr; } ;

/* ---- clauses ---- */

library_clause : t_LIBRARY idf_list t_Semicolon { recordLibrary($2.qstr); $$.qstr = "library " + $2.qstr; } ;
use_clause : t_USE use_names t_Semicolon { recordUse($2.qstr); $$.qstr = "use " + $2.qstr; } ;
context_ref : t_CONTEXT use_names t_Semicolon { $$.qstr = "context " + $2.qstr; } ;
use_names : use_name { $$.qstr = $1.qstr; } | use_names t_Comma use_name { $$.qstr = $1.qstr + "," + $3.qstr; } ;
use_name : t_Identifier { $$.qstr = $1.qstr; } | use_name t_Dot suffix { $$.qstr = $1.qstr + "." + $3.qstr; } ;

context_decl : t_CONTEXT t_Identifier t_IS
                 { st().parse_sec = 3; g_contextTexts.resize(0); g_contextLine = getParsedLine(t_CONTEXT); }
               context_items t_END context_end t_Semicolon
                 {
                   st().parse_sec = 0;
                   addVhdlType($2.qstr, g_contextLine, Entry::VARIABLE_SEC, VhdlDocGen::LIBRARY, "context",
                               g_contextTexts, Public);
                 }
             ;
context_end : %empty | t_CONTEXT id_opt | t_Identifier ;
context_items : %empty
              | context_items context_item
                  { if (!g_contextTexts.isEmpty()) g_contextTexts += "#"; g_contextTexts += $2.qstr; }
              ;

/* ---- design units ---- */

end_unit : t_END { endOfUnit(true, true); }
         | t_END t_Identifier { endOfUnit(true, true); }
         | t_END t_ENTITY id_opt { endOfUnit(true, true); }
         | t_END t_ARCHITECTURE id_opt { endOfUnit(false, true); }
         ;

entity_decl : entity_head entity_rest ;
/* a first line cut after the name still names the entity */
entity_head : t_ENTITY t_Identifier t_IS { startEntity($2.qstr); }
            | t_ENTITY t_Identifier error { startEntity(cutEntityName($2.qstr)); }
            | t_ENTITY error t_Identifier t_IS { startEntity($3.qstr); }
            ;
/* what cannot be read before the header is skipped up to it */
entity_rest : entity_parts entity_stats end_unit t_Semicolon
            | error entity_parts entity_stats end_unit t_Semicolon
            ;
/* The generic and port clauses come first; one is still read after a text
   the parser had to skip. */
entity_parts : decls | entity_parts entity_clause decls ;
entity_clause : entity_generic | entity_port | late_port ;
/* A port after its list was closed too early, by a stray ")": a name, a
   colon and a mode can begin nothing else there. */
late_port : idf_list t_Colon late_mode subtype_indication bus_opt init_opt late_end
              {
                st().currP = VhdlDocGen::PORT;
                interfaceElement("", $1.qstr, $3.qstr, $4.qstr, $5.qstr, $6.qstr);
                st().currP = 0;
              }
          ;
late_mode : t_IN { $$.qstr = "in"; }
          | t_OUT { $$.qstr = "out"; }
          | t_INOUT { $$.qstr = "inout"; }
          | t_BUFFER { $$.qstr = "buffer"; }
          | t_LINKAGE { $$.qstr = "link"; }
          ;
late_end : t_Semicolon | t_RightParen t_Semicolon ;
entity_generic : t_GENERIC { st().currP = VhdlDocGen::GENERIC; st().parse_sec = 1; } interf_list t_Semicolon
                   { st().currP = 0; st().parse_sec = 0; }
               | t_GENERIC error t_Semicolon { st().currP = 0; st().parse_sec = 0; }
               ;
entity_port : t_PORT { st().currP = VhdlDocGen::PORT; } interf_list t_Semicolon { st().currP = 0; } ;
entity_stats : %empty | t_BEGIN conc_stats ;

architecture_body : arch_head
                      {
                        startUnit(markedUnitName(unitName($1.qstr), UnitRole::Architecture, g_archName) + "::" + g_archName,
                                  VhdlDocGen::ARCHITECTURE, Private,
                                  getParsedLine(t_ARCHITECTURE));
                        st().lastCompound = cur();
                        unitOpened(getParsedLine(t_ARCHITECTURE));
                        lst().genLabels = "|" + g_archName;
                        newVhdlEntry();
                      }
                    arch_rest { st().lastCompound = 0; lst().genLabels.resize(0); }
                  ;
/* The entity's name; the architecture's in g_archName. A head cut by a
   syntax error still opens the architecture its names show, of the entity
   read last where its name is lost, so that its body is read. */
arch_head : t_ARCHITECTURE t_Identifier t_OF t_Identifier t_IS { g_archName = $2.qstr; $$.qstr = $4.qstr; }
          | t_ARCHITECTURE error t_Identifier t_OF t_Identifier t_IS { g_archName = $3.qstr; $$.qstr = $5.qstr; }
          | t_ARCHITECTURE t_Identifier t_OF t_Identifier error { g_archName = $2.qstr; $$.qstr = cutEntityOf($4.qstr); }
          | t_ARCHITECTURE t_Identifier error
              {
                g_archName = $2.qstr;
                $$.qstr = g_lastEntityName.isEmpty() ? $2.qstr : g_lastEntityName;
              }
          ;
/* A process, an instance, a block or a generate among the declarations:
   the "begin" before it is lost, and the statements are read from there.
   ("x : t ;" is a declaration cut by a slip, not a statement.) */
arch_rest : decls t_BEGIN { g_inStatements = true; } conc_stats arch_end t_Semicolon { g_inStatements = false; }
          | decls first_stat { beginLost($2.itype); g_inStatements = true; } conc_stats arch_end t_Semicolon
              { g_inStatements = false; }
          ;
/* itype: its line */
first_stat : stat_label first_labelled { g_label.resize(0); $$.itype = g_labelLine; }
           | process_body { $$.itype = getParsedLine(t_PROCESS); }
           ;
first_labelled : block_stat | inst_stat | generate_stat | process_body ;
arch_end : t_END | t_END t_Identifier | t_END t_ARCHITECTURE id_opt ;

/* The package is started before the next token is read, so that a comment
   there documents what follows, not the package. A package instantiated as
   a design unit is a package of its own, whose page names what it
   instantiates. */
package_head : t_PACKAGE t_Identifier t_IS { $$.qstr = $2.qstr; startPrimaryPackage($2.qstr); }
             /* a first line a stray token cut still names the package */
             | t_PACKAGE t_Identifier error { $$.qstr = $2.qstr; startPrimaryPackage($2.qstr); }
             | t_PACKAGE error t_Identifier t_IS { $$.qstr = $3.qstr; startPrimaryPackage($3.qstr); }
             ;
package_decl : package_head package_rest { st().lastCompound = 0; }
             | package_head t_NEW dotted_name signature_opt inst_generic_map t_Semicolon
                 {
                   addVhdlType($1.qstr, getParsedLine(t_PACKAGE), Entry::VARIABLE_SEC, VhdlDocGen::INSTANTIATION,
                               "package", " is new " + $3.qstr + $4.qstr, Public);
                   st().lastCompound = 0;
                 }
             | package_head t_NEW error t_Semicolon { st().lastCompound = 0; }
             ;
/* Inside a declarative part "package id is new" is an instantiation, a member
   of the unit around it. */
nested_package_decl : t_PACKAGE t_Identifier t_IS { startPackage(markedUnitName(unitName($2.qstr), UnitRole::Primary)); }
                        package_rest { st().lastCompound = 0; }
                    ;
package_rest : package_generic decls t_END package_end t_Semicolon ;
package_end : %empty | t_PACKAGE id_opt | t_Identifier ;
package_generic : %empty
                | t_GENERIC { st().parse_sec = 1; st().currP = VhdlDocGen::GENERIC; } interf_list semi_opt
                    { st().parse_sec = 0; st().currP = 0; } generic_map_opt
                ;
semi_opt : %empty | t_Semicolon ;
generic_map_opt : %empty | t_GENERIC t_MAP assoc_list semi_opt ;

package_body : package_body_head
                 {
                   startUnit("_" + markedUnitName(unitName($1.qstr), UnitRole::Body, "body"), VhdlDocGen::PACKAGE_BODY, Protected, getParsedLine(t_PACKAGE));
                   st().lastCompound = cur();
                   unitOpened(getParsedLine(t_PACKAGE));
                   newVhdlEntry();
                 }
               package_body_rest { st().lastCompound = 0; }
             ;
/* the name: a first line a stray token cut still names the body */
package_body_head : t_PACKAGE t_BODY t_Identifier t_IS { $$.qstr = $3.qstr; }
                  | t_PACKAGE t_BODY t_Identifier error { $$.qstr = $3.qstr; }
                  | t_PACKAGE t_BODY error t_Identifier t_IS { $$.qstr = $4.qstr; }
                  | t_PACKAGE error t_BODY t_Identifier t_IS { $$.qstr = $4.qstr; }
                  ;
package_body_rest : decls t_END package_body_end t_Semicolon ;
package_body_end : %empty | t_PACKAGE t_BODY id_opt | t_Identifier ;

package_inst : t_PACKAGE t_Identifier t_IS t_NEW dotted_name signature_opt inst_generic_map t_Semicolon
                 {
                   addVhdlType($2.qstr, getParsedLine(t_PACKAGE), Entry::VARIABLE_SEC, VhdlDocGen::INSTANTIATION,
                               "package", " is new " + $5.qstr + $6.qstr, Public);
                 }
             | t_PACKAGE error t_Identifier t_IS t_NEW t_Semicolon
             ;
inst_generic_map : %empty | t_GENERIC t_MAP assoc_list ;

configuration_decl : t_CONFIGURATION t_Identifier t_OF t_Identifier t_IS
                       {
                         Entry *e = cur();
                         e->name = $2.qstr;
                         e->section = Entry::VARIABLE_SEC;
                         e->spec = VhdlDocGen::CONFIGURATION;
                         e->args = "configuration";
                         e->type = $4.qstr;
                         e->startLine = e->bodyLine = getParsedLine(t_CONFIGURATION);
                         unitOpened(e->startLine);
                         newVhdlEntry();
                         lst().forL.resize(0);
                         lst().genLabels.resize(0);
                         lst().confName = $2.qstr + "::" + $4.qstr;
                       }
                     config_rest { lst().confName.resize(0); lst().genLabels.resize(0); }
                   ;
config_rest : config_items block_config t_END config_end t_Semicolon
            | error t_END config_end t_Semicolon
            ;
config_end : %empty | t_CONFIGURATION id_opt | t_Identifier ;
config_items : %empty | config_items use_clause | config_items attribute_spec | config_items group_decl ;

block_config : t_FOR name
                 {
                   addConfigureNode($2.qstr, 0, lst().levelCounter == 0, false, false);
                   lst().levelCounter++;
                 }
               config_uses config_subitems { lst().levelCounter--; } t_END t_FOR t_Semicolon
             | t_FOR error t_END t_FOR t_Semicolon
             ;
config_uses : %empty | config_uses use_clause ;
config_subitems : %empty | config_subitems block_config | config_subitems comp_config ;
comp_config : t_FOR comp_spec binding_opt block_config_opt t_END t_FOR t_Semicolon ;
block_config_opt : %empty | block_config ;
comp_spec : idf_list t_Colon expr { $$.qstr = $1.qstr + ":" + $3.qstr; lst().compSpec = $$.qstr; }
          | t_ALL t_Colon expr { $$.qstr = "all:" + $3.qstr; lst().compSpec = $$.qstr; }
          | t_OTHERS t_Colon expr { $$.qstr = "others:" + $3.qstr; lst().compSpec = $$.qstr; }
          ;
binding_opt : %empty
            | binding t_Semicolon
                { if (!$1.qstr.isEmpty()) addConfigureNode(lst().compSpec, $1.qstr, false, true, false); }
            ;
binding : t_USE entity_aspect maps_opt { $$.qstr = $2.qstr; }
        | t_USE t_VUNIT idf_list { $$.qstr.resize(0); }
        | maps { $$.qstr.resize(0); }
        ;
entity_aspect : t_ENTITY name { $$.qstr = "entity " + $2.qstr; }
              | t_CONFIGURATION name { $$.qstr = "configuration " + $2.qstr; }
              | t_OPEN { $$.qstr = "open "; }
              ;
maps_opt : %empty | maps ;
maps : generic_map | port_map | generic_map port_map ;
generic_map : t_GENERIC t_MAP assoc_list ;
port_map : t_PORT t_MAP assoc_list ;

config_spec : t_FOR comp_spec binding t_Semicolon config_spec_end
                { addConfigureNode($2.qstr, $3.qstr.isEmpty() ? 0 : $3.qstr.data(), true, false, true); }
            ;
config_spec_end : %empty | t_END t_FOR t_Semicolon ;

/* ---- interface lists ---- */

interf_list : lparen interf_elements t_RightParen { $$.qstr = $2.qstr; } ;
interf_elements : interf_element { $$.qstr = $1.qstr; }
                | interf_elements t_Semicolon interf_element { $$.qstr = $1.qstr; }
                ;
interf_element : obj_class_opt idf_list t_Colon mode_opt subtype_indication bus_opt init_opt
                   {
                     interfaceElement($1.qstr, $2.qstr, $4.qstr, $5.qstr, $6.qstr, $7.qstr);
                     $$.qstr = $2.qstr + ":" + $4.qstr + $5.qstr + $6.qstr + $7.qstr;
                   }
               | obj_class_opt t_Identifier
                   {
                     if (st().parse_sec == 1)
                       addVhdlType($2.qstr, identLine(), Entry::VARIABLE_SEC, (uint64_t)st().currP, $1.qstr, "", Public);
                     $$.qstr = $2.qstr;
                   }
               | t_PACKAGE t_Identifier t_IS t_NEW dotted_name inst_generic_map
                   {
                     $$.qstr = "package " + $2.qstr + " is new " + $5.qstr;
                     interfaceItem($2.qstr, $$.qstr, getParsedLine(t_PACKAGE));
                   }
               | t_PROCEDURE t_Identifier param_part
                   {
                     $$.qstr = "procedure " + $2.qstr + $3.qstr;
                     interfaceItem($2.qstr, $$.qstr, getParsedLine(t_PROCEDURE));
                   }
               | purity_opt t_FUNCTION designator param_part t_RETURN mark func_default
                   {
                     $$.qstr = $1.qstr + " function " + $3.qstr + $4.qstr + " return " + $6.qstr + $7.qstr;
                     int line = getParsedLine(t_FUNCTION);
                     if (getParsedLine(t_PROCEDURE) > line) line = getParsedLine(t_PROCEDURE);
                     interfaceItem($3.qstr, $$.qstr, line);
                   }
               /* an element that cannot be read is skipped up to the next ";" or the ")" */
               | error { SKIP_GROUPS(); $$.qstr.resize(0); }
               ;
func_default : %empty { $$.qstr.resize(0); }
             | t_IS t_Identifier { $$.qstr = " is " + $2.qstr; }
             | t_IS t_Box { $$.qstr = " is <>"; }
             ;
param_part : %empty { $$.qstr.resize(0); }
           | t_PARAMETER { $$.qstr = "parameter "; }
           | param_open interf_elements t_RightParen
               { st().parse_sec = g_savedParseSec; $$.qstr = "(" + $2.qstr + ")"; }
           | t_PARAMETER param_open interf_elements t_RightParen { st().parse_sec = g_savedParseSec; $$.qstr.resize(0); }
           ;
param_open : t_LeftParen { CHECK_DEPTH(); g_savedParseSec = st().parse_sec; st().parse_sec = 2; } ;
purity_opt : %empty { $$.qstr.resize(0); } | t_PURE { $$.qstr = "pure"; } | t_IMPURE { $$.qstr = "impure"; } ;
obj_class_opt : %empty { $$.qstr.resize(0); }
              | t_CONSTANT { $$.qstr = "constant"; }
              | t_SIGNAL { $$.qstr = "signal"; }
              | t_VARIABLE { $$.qstr = "variable"; }
              | t_SHARED t_VARIABLE { $$.qstr = "shared"; }
              | t_FILE { $$.qstr = "file"; }
              | t_TYPE { $$.qstr = "type"; }
              ;
mode_opt : %empty { $$.qstr.resize(0); }
         | t_IN { $$.qstr = "in"; }
         | t_OUT { $$.qstr = "out"; }
         | t_INOUT { $$.qstr = "inout"; }
         | t_BUFFER { $$.qstr = "buffer"; }
         | t_LINKAGE { $$.qstr = "link"; }
         ;
bus_opt : %empty { $$.qstr.resize(0); } | t_BUS { $$.qstr = "bus"; } | t_BUFFER { $$.qstr = "buffer"; } ;

/* ---- declarations ---- */

/* itype: the bodies open where the part begins */
decls : %empty { $$.qstr.resize(0); $$.itype = g_bodyDepth; }
      | decls decl_item { $$.qstr = $1.qstr + $2.qstr; $$.itype = $1.itype; }
      /* a declaration that cannot be read is skipped up to its ";" or the
         next declaration */
      | decls error t_Semicolon { resumeAt($1.itype); $$ = $1; }
      | decls error { resumeAt($1.itype); SKIP_GROUPS(); $$ = $1; }
      ;

decl_item : type_decl { $$.qstr = $1.qstr; }
          | subtype_decl { $$.qstr.resize(0); }
          | constant_decl { $$.qstr = $1.qstr; }
          | signal_decl { $$.qstr.resize(0); }
          | variable_decl { $$.qstr = $1.qstr; }
          | file_decl { $$.qstr.resize(0); }
          | alias_decl { $$.qstr = $1.qstr; }
          | attribute_decl { $$.qstr = $1.qstr; }
          | attribute_spec { $$.qstr = $1.qstr; }
          | subprogram_decl { $$.qstr = $1.qstr; }
          | subprogram_body { $$.qstr.resize(0); }
          | component_decl { $$.qstr.resize(0); }
          | use_clause { $$.qstr = $1.qstr; }
          | disconnect_spec { $$.qstr.resize(0); }
          | group_template { $$.qstr.resize(0); }
          | group_decl { $$.qstr.resize(0); }
          | nested_package_decl { $$.qstr.resize(0); }
          | package_body { $$.qstr.resize(0); }
          | package_inst { $$.qstr.resize(0); }
          | func_inst { $$.qstr.resize(0); }
          | config_spec { $$.qstr.resize(0); }
          | t_ToolDir { $$.qstr.resize(0); }
          ;

type_decl : t_TYPE t_Identifier t_IS type_def t_Semicolon { $$.qstr = fileTypeDecl($2.qstr, $4.qstr); }
          /* a whole type with no ";" after it (an "end record" on its own):
             what follows is the next declaration */
          | t_TYPE t_Identifier t_IS type_def error { $$.qstr = fileTypeDecl($2.qstr, $4.qstr); }
          | t_TYPE t_Identifier t_IS t_PROTECTED { openProtectedType($2.qstr, getParsedLine(t_TYPE)); }
              protected_def t_Semicolon
              { $$.qstr = "type " + $2.qstr + " is protected;"; }
          | t_TYPE t_Identifier t_Semicolon
              {
                addVhdlType($2.qstr, getParsedLine(t_TYPE), Entry::VARIABLE_SEC, VhdlDocGen::TYPE, "", "", Public);
                $$.qstr = "type " + $2.qstr + ";";
              }
          | t_TYPE error t_Semicolon { $$.qstr.resize(0); }
          | t_TYPE t_Identifier error t_Semicolon { $$.qstr.resize(0); }
          /* a type cut short before the next declaration leaves it alone */
          | t_TYPE t_Identifier error { $$.qstr.resize(0); }
          ;

type_def : lparen enum_literals t_RightParen { $$.qstr = "( " + $2.qstr + " )"; }
         | range_constraint { $$.qstr = $1.qstr; }
         | range_constraint t_UNITS t_Identifier t_Semicolon secondary_units t_END t_UNITS id_opt
             {
               Entry *e = cur();
               e->spec = VhdlDocGen::UNITS;
               e->args = "units" + $3.qstr + "#" + $5.qstr;
               $$.qstr = $1.qstr;
             }
         | t_ARRAY lparen index_subtypes t_RightParen t_OF subtype_indication
             { $$.qstr = " array ( " + $3.qstr + " ) of " + $6.qstr; }
         | t_ARRAY lparen index_ranges t_RightParen t_OF subtype_indication
             { $$.qstr = " array (" + $3.qstr + ") of " + $6.qstr; }
         | t_RECORD record_elements record_close
             {
               Entry *e = cur();
               e->spec = VhdlDocGen::RECORD;
               QCString args = "record" + $2.qstr;
               for (uint i = 0; i < args.length(); i++)
                 if (isspace((unsigned char)args.at(i))) args.at(i) = '%';
               e->args = args;
               $$.qstr = $2.qstr;
             }
         | t_ACCESS subtype_indication { $$.qstr = "access " + $2.qstr; }
         | t_FILE t_OF mark { $$.qstr = "file of " + $3.qstr; }
         ;
protected_def : decls t_END t_PROTECTED id_opt { closeProtectedType(false); }
              | t_BODY decls t_END t_PROTECTED t_BODY id_opt { closeProtectedType(true); }
              ;
enum_literals : enum_literal { $$.qstr = firstOfList($1.qstr); }
              | enum_literals t_Comma enum_literal { $$.qstr = $1.qstr + " ," + $3.qstr; }
              ;
enum_literal : t_Identifier { $$.qstr = $1.qstr; } | t_CharacterLit { $$.qstr = $1.qstr; } ;
secondary_units : %empty { $$.qstr.resize(0); }
                | secondary_units t_Identifier t_EQSym t_AbstractLit t_Identifier t_Semicolon
                    { $$.qstr = $1.qstr + " " + $2.qstr + "=" + $4.qstr + " " + $5.qstr + "#"; }
                | secondary_units t_Identifier t_EQSym t_Identifier t_Semicolon
                    { $$.qstr = $1.qstr + " " + $2.qstr + "=" + " " + $4.qstr + "#"; }
                ;
index_subtypes : index_subtype { $$.qstr = firstOfList($1.qstr); }
               | index_subtypes t_Comma index_subtype { $$.qstr = $1.qstr + "  , " + $3.qstr; }
               ;
index_subtype : mark t_RANGE t_Box { $$.qstr = $1.qstr + " range<> "; } ;
index_ranges : index_range { $$.qstr = firstOfList($1.qstr); }
             | index_ranges t_Comma index_range { $$.qstr = $1.qstr + " ," + $3.qstr; }
             ;
index_range : expr direction expr { $$.qstr = $1.qstr + "  " + $2.qstr + "  " + $3.qstr; }
            | expr { $$.qstr = $1.qstr; }
            | mark range_constraint { $$.qstr = $1.qstr + " " + $2.qstr; }
            ;
record_elements : record_element { $$.qstr = firstOfList($1.qstr); }
                | record_elements record_element { $$.qstr = $1.qstr + " " + $2.qstr; }
                ;
record_element : idf_list t_Colon subtype_indication t_Semicolon { $$.qstr = $1.qstr + ":" + $3.qstr + "#"; }
               | error t_Semicolon { $$.qstr.resize(0); }
               | error { SKIP_GROUPS(); $$.qstr.resize(0); }
               ;
/* a misspelt "record" still ends the record: nothing else follows its "end";
   nor does an element's name stand before "record" */
record_close : t_END record_end
             | t_Identifier t_RECORD id_opt
                 {
                   if (!getVhdlCont()->fileName.isEmpty())
                     warn(getVhdlCont()->fileName, getParsedLine(t_RECORD), "'%s record' is read as the end of the record", $1.qstr.data());
                 }
             ;
record_end : t_RECORD id_opt | t_Identifier ;

subtype_decl : t_SUBTYPE t_Identifier t_IS subtype_indication t_Semicolon
                 { addVhdlType($2.qstr, getParsedLine(t_SUBTYPE), Entry::VARIABLE_SEC, VhdlDocGen::SUBTYPE, "", $4.qstr, Public); }
             | t_SUBTYPE t_Identifier t_IS error t_Semicolon
             | t_SUBTYPE t_Identifier t_IS error
             ;

constant_decl : t_CONSTANT idf_list t_Colon subtype_indication init_opt t_Semicolon
                  {
                    addVhdlType($2.qstr, getParsedLine(t_CONSTANT), Entry::VARIABLE_SEC, VhdlDocGen::CONSTANT, "",
                                $4.qstr + " " + $5.qstr, Public);
                    $$.qstr = "constant " + $2.qstr + ": " + $4.qstr + " " + $5.qstr + ";";
                  }
              ;
signal_decl : t_SIGNAL idf_list t_Colon subtype_indication signal_kind init_opt t_Semicolon
                {
                  addVhdlType($2.qstr, getParsedLine(t_SIGNAL), Entry::VARIABLE_SEC, VhdlDocGen::SIGNAL, "",
                              $4.qstr + " " + $6.qstr, Public);
                }
            ;
signal_kind : %empty | t_BUS | t_REGISTER ;
variable_decl : t_VARIABLE idf_list t_Colon subtype_indication init_opt t_Semicolon
                  { $$.qstr = "variable: " + $2.qstr + ":" + $4.qstr + " " + $5.qstr + ";"; }
              | t_SHARED t_VARIABLE idf_list t_Colon subtype_indication init_opt t_Semicolon
                  {
                    addVhdlType($3.qstr, getParsedLine(t_VARIABLE), Entry::VARIABLE_SEC, VhdlDocGen::SHARED_VARIABLE, "",
                                $5.qstr + " " + $6.qstr, Public);
                    $$.qstr = "variable: " + $3.qstr + ":" + $5.qstr + " " + $6.qstr + ";";
                  }
              ;
file_decl : t_FILE idf_list t_Colon subtype_indication t_IS mode_opt expr t_Semicolon
              { addVhdlType($2.qstr, getParsedLine(t_FILE), Entry::VARIABLE_SEC, VhdlDocGen::VHDL_FILE, "", $4.qstr, Public); }
          | t_FILE idf_list t_Colon t_Identifier file_open t_Semicolon
              {
                addVhdlType($2.qstr, getParsedLine(t_FILE), Entry::VARIABLE_SEC, VhdlDocGen::VHDL_FILE, "",
                            $4.qstr + " " + $5.qstr, Public);
              }
          ;
file_open : %empty { $$.qstr.resize(0); }
          | t_OPEN expr t_IS expr { $$.qstr = "open " + $2.qstr + " is " + $4.qstr; }
          ;
alias_decl : t_ALIAS alias_name alias_subtype t_IS name signature_opt t_Semicolon
               {
                 QCString type = $3.qstr + " is " + $5.qstr + $6.qstr;
                 addVhdlType($2.qstr, getParsedLine(t_ALIAS), Entry::VARIABLE_SEC, VhdlDocGen::ALIAS, "", type, Public);
                 $$.qstr = "alias " + $2.qstr + ": " + type + ";";
               }
           | t_ALIAS alias_name alias_subtype t_IS error t_Semicolon { $$.qstr.resize(0); }
           | t_ALIAS alias_name alias_subtype t_IS error { $$.qstr.resize(0); }
           ;
alias_name : t_Identifier { $$.qstr = $1.qstr; } | t_StringLit { $$.qstr = $1.qstr; } ;
alias_subtype : %empty { $$.qstr.resize(0); } | t_Colon subtype_indication { $$.qstr = $2.qstr; } ;

attribute_decl : t_ATTRIBUTE t_Identifier t_Colon mark t_Semicolon
                   {
                     addVhdlType($2.qstr, getParsedLine(t_ATTRIBUTE), Entry::VARIABLE_SEC, VhdlDocGen::ATTRIBUTE, "", $4.qstr, Public);
                     $$.qstr = "attribute " + $2.qstr + " : " + $4.qstr;
                   }
               ;
attribute_spec : t_ATTRIBUTE t_Identifier t_OF entity_spec t_IS expr t_Semicolon
                   {
                     QCString type = $4.qstr + " is " + $6.qstr;
                     addVhdlType($2.qstr, getParsedLine(t_ATTRIBUTE), Entry::VARIABLE_SEC, VhdlDocGen::ATTRIBUTE, "", type, Public);
                     $$.qstr = "attribute " + type + ";";
                   }
               ;
entity_spec : entity_names signature_opt t_Colon entity_class { $$.qstr = $1.qstr + $2.qstr + ":" + $4.qstr; } ;
entity_names : t_OTHERS { $$.qstr = "others"; }
             | t_ALL { $$.qstr = "all"; }
             | designators { $$.qstr = $1.qstr; }
             ;
designators : designator { $$.qstr = firstOfList($1.qstr); }
            | designators t_Comma designator { $$.qstr = $1.qstr + " ," + $3.qstr; }
            ;
designator : t_Identifier { $$.qstr = $1.qstr; } | t_StringLit { $$.qstr = $1.qstr; } | t_CharacterLit { $$.qstr = $1.qstr; } ;
entity_class : t_ENTITY { $$.qstr = "entity"; }
             | t_ARCHITECTURE { $$.qstr = "architecture"; }
             | t_PACKAGE { $$.qstr = "package"; }
             | t_CONFIGURATION { $$.qstr = "configuration"; }
             | t_COMPONENT { $$.qstr = "component"; }
             | t_LABEL { $$.qstr = "label"; }
             | t_TYPE { $$.qstr = "type"; }
             | t_SUBTYPE { $$.qstr = "subtype"; }
             | t_PROCEDURE { $$.qstr = "procedure"; }
             | t_FUNCTION { $$.qstr = "function"; }
             | t_SIGNAL { $$.qstr = "signal"; }
             | t_VARIABLE { $$.qstr = "variable"; }
             | t_CONSTANT { $$.qstr = "constant"; }
             | t_GROUP { $$.qstr = "group"; }
             | t_FILE { $$.qstr = "file"; }
             | t_UNITS { $$.qstr = "units"; }
             | t_LITERAL { $$.qstr = "literal"; }
             | t_SEQUENCE { $$.qstr = "sequence"; }
             | t_PROPERTY { $$.qstr = "property"; }
             ;

disconnect_spec : t_DISCONNECT disconnect_names t_Colon mark t_AFTER expr t_Semicolon ;
disconnect_names : t_OTHERS | t_ALL | disconnect_list ;
disconnect_list : name | disconnect_list t_Comma name ;

group_template : t_GROUP t_Identifier t_IS lparen class_entries t_RightParen t_Semicolon
                   { addVhdlType($2.qstr, getParsedLine(t_GROUP), Entry::VARIABLE_SEC, VhdlDocGen::GROUP, $5.qstr, "", Public); }
               | t_GROUP t_Identifier t_IS lparen error t_Semicolon t_RightParen
               ;
class_entries : class_entry { $$.qstr = $1.qstr; } | class_entries t_Comma class_entry { $$.qstr = $1.qstr + "," + $3.qstr; } ;
class_entry : entity_class { $$.qstr = $1.qstr; } | entity_class t_Box { $$.qstr = $1.qstr + "<>"; } ;
group_decl : t_GROUP t_Identifier t_Colon group_name lparen constituents t_RightParen t_Semicolon
               {
                 addVhdlType($2.qstr, getParsedLine(t_GROUP), Entry::VARIABLE_SEC, VhdlDocGen::GROUP,
                             "(" + $4.qstr + $6.qstr + ")", "", Public);
               }
           ;
group_name : t_Identifier { $$.qstr = $1.qstr; } | t_StringLit { $$.qstr = $1.qstr; } ;
constituents : constituent { $$.qstr = $1.qstr; } | constituents t_Comma constituent { $$.qstr = $1.qstr + "," + $3.qstr; } ;
constituent : t_Identifier { $$.qstr = $1.qstr; } | t_CharacterLit { $$.qstr = $1.qstr; } ;

/* A component whose end a slip cut is still filed; the parser goes on at the
   next declaration. Its end closes no unit. */
component_decl : comp_head comp_generic comp_port comp_end t_Semicolon { endComponent($1.qstr, $1.itype); }
               | comp_head error { endComponent($1.qstr, $1.itype); SKIP_COMPONENT_REST(); }
               ;
/* itype: its line */
comp_head : t_COMPONENT t_Identifier is_opt
              { st().currP = VhdlDocGen::COMPONENT; $$.qstr = $2.qstr; $$.itype = getParsedLine(t_COMPONENT); }
          ;
comp_end : t_END | t_END t_Identifier | t_END t_COMPONENT id_opt ;
comp_generic : %empty | t_GENERIC interf_list t_Semicolon ;
comp_port : %empty | t_PORT interf_list t_Semicolon ;

func_inst : t_FUNCTION t_Identifier t_IS t_NEW dotted_name signature_opt inst_generic_map t_Semicolon
              {
                addVhdlType($2.qstr, getParsedLine(t_FUNCTION), Entry::VARIABLE_SEC, VhdlDocGen::INSTANTIATION,
                            "function ", " is new " + $5.qstr + $6.qstr, Public);
              }
          | t_FUNCTION t_Identifier t_IS t_NEW error t_Semicolon
          ;

/* ---- subprograms ---- */

func_head : t_FUNCTION designator
              { bodyOpened(VhdlDocGen::FUNCTION); st().currP = VhdlDocGen::FUNCTION; createFunction("", VhdlDocGen::FUNCTION, $2.qstr); $$.qstr.resize(0); }
          | t_PURE t_FUNCTION designator
              { bodyOpened(VhdlDocGen::FUNCTION); st().currP = VhdlDocGen::FUNCTION; createFunction("pure", VhdlDocGen::FUNCTION, $3.qstr); $$.qstr = "pure"; }
          | t_IMPURE t_FUNCTION designator
              { bodyOpened(VhdlDocGen::FUNCTION); st().currP = VhdlDocGen::FUNCTION; createFunction("impure", VhdlDocGen::FUNCTION, $3.qstr); $$.qstr = "impure"; }
          ;
proc_head : t_PROCEDURE designator
              {
                bodyOpened(VhdlDocGen::PROCEDURE);
                st().currP = VhdlDocGen::PROCEDURE;
                createFunction($2.qstr, VhdlDocGen::PROCEDURE, "");
                st().tempEntry = cur();
              }
          ;
sub_generic : %empty
            | t_GENERIC { st().parse_sec = 1; } interf_list { st().parse_sec = 0; } inst_generic_map
            ;
sub_params : %empty
           | param_start interf_list { st().param_sec = 0; }
           | t_PARAMETER param_start interf_list { st().param_sec = 0; }
           ;
param_start : %empty { st().param_sec = 2; } ;
subprogram_spec : func_head sub_generic sub_params t_RETURN mark
                    {
                      st().tempEntry = cur();
                      cur()->type = $5.qstr;
                      newVhdlEntry();
                      $$.qstr = $1.qstr;
                    }
                | proc_head sub_generic sub_params { newVhdlEntry(); $$.qstr.resize(0); }
                ;
subprogram_decl : subprogram_spec t_Semicolon { st().currP = 0; st().tempEntry = 0; bodyClosed(); $$.qstr = $1.qstr; } ;
subprogram_body : subprogram_spec t_IS decls t_BEGIN { beginFlow($3.qstr); opened(OPEN_SUBPROGRAM, yystack_.size()); } seq_stats t_END sub_end t_Semicolon
                    { closed(OPEN_SUBPROGRAM); endSubprogramBody(); }
                /* without its "begin", what the statements were is skipped */
                | subprogram_spec t_IS decls t_END sub_end t_Semicolon { endSubprogramBody(); }
                ;
sub_end : %empty | designator | t_FUNCTION | t_FUNCTION designator | t_PROCEDURE | t_PROCEDURE designator ;

/* ---- concurrent statements ---- */

/* A declaration or a "begin" among the statements: the text before it lost
   the "begin" of its part (a generate's head cut by a slip); what it
   declares is still read. */
conc_stats : %empty { $$.itype = g_bodyDepth; }
           | conc_stats conc_stat { $$.itype = $1.itype; }
           | conc_stats decl_item { $$.itype = $1.itype; }
           | conc_stats t_BEGIN { $$.itype = $1.itype; }
           | conc_stats error t_Semicolon { g_label.resize(0); resumeAt($1.itype); $$.itype = $1.itype; }
           | conc_stats error { g_label.resize(0); resumeAt($1.itype); SKIP_GROUPS(); $$.itype = $1.itype; }
           ;

conc_stat : labelled_stat
          | process_body
          | plain_conc
          ;
labelled_stat : stat_label labelled_conc { g_label.resize(0); } ;
stat_label : t_Identifier t_Colon { g_label = $1.qstr; g_labelLine = getVhdlCont()->yyLineNr; } ;
labelled_conc : block_stat
              | inst_stat
              | generate_stat
              | process_body
              | plain_conc
              ;
plain_conc : conc_simple
           | t_POSTPONED conc_simple
           ;
conc_simple : t_ASSERT expr report_opt severity_opt t_Semicolon
            | name t_Semicolon
            | target t_LESym guarded_opt delay_opt cond_waves t_Semicolon
            | target t_LESym error t_Semicolon
            | t_WITH expr t_SELECT q_opt target t_LESym guarded_opt delay_opt sel_waves t_Semicolon
            ;
target : name { $$.qstr = $1.qstr; } | aggregate { $$.qstr = $1.qstr; } ;
guarded_opt : %empty | t_GUARDED ;
q_opt : %empty { $$.qstr.resize(0); } | t_Q { $$.qstr = "?"; } ;
delay_opt : %empty { $$.qstr.resize(0); }
          | t_TRANSPORT { $$.qstr = " transport "; }
          | t_REJECT expr t_INERTIAL { $$.qstr = " reject " + $2.qstr + "inertial "; }
          | t_INERTIAL { $$.qstr = " inertial "; }
          ;
waveform : wave_elements { $$.qstr = $1.qstr; } | t_UNAFFECTED { $$.qstr = "unaffected"; } ;
wave_elements : wave_element { $$.qstr = $1.qstr; }
              | wave_elements t_Comma wave_element { $$.qstr = $1.qstr + "," + $3.qstr; }
              ;
wave_element : expr { $$.qstr = $1.qstr; } | expr t_AFTER expr { $$.qstr = $1.qstr + "after " + $3.qstr; } ;
/* itype 1: a conditional waveform, which has no text of its own */
cond_waves : waveform { $$.qstr = $1.qstr; $$.itype = 0; }
           | waveform t_WHEN expr { $$.itype = 1; }
           | waveform t_WHEN expr t_ELSE cond_waves { $$.itype = 1; }
           ;
sel_waves : waveform t_WHEN choices | sel_waves t_Comma waveform t_WHEN choices ;
report_opt : %empty { $$.qstr.resize(0); } | t_REPORT expr { $$.qstr = " report " + $2.qstr; } ;
severity_opt : %empty { $$.qstr.resize(0); } | t_SEVERITY expr { $$.qstr = " severity " + $2.qstr; } ;

block_stat : t_BLOCK { pushLabel(lst().genLabels, g_label); g_label.resize(0); }
             block_guard block_header block_rest t_END t_BLOCK id_opt t_Semicolon
               { lst().genLabels = popLabel(lst().genLabels); }
           ;
/* as in an architecture, a statement among the declarations begins the
   statements whose "begin" is lost */
block_rest : decls t_BEGIN conc_stats
           | decls first_stat { beginLost($2.itype); } conc_stats
           ;
block_guard : %empty | t_IS | lparen expr t_RightParen | lparen expr t_RightParen t_IS ;
block_header : block_generic block_port ;
block_generic : %empty
              | t_GENERIC interf_list t_Semicolon
              | t_GENERIC interf_list t_Semicolon t_GENERIC t_MAP assoc_list t_Semicolon
              ;
block_port : %empty | t_PORT interf_list t_Semicolon t_PORT t_MAP assoc_list t_Semicolon ;

inst_stat : name inst_line maps t_Semicolon
              { addCompInst(g_label.lower(), $1.qstr.lower(), 0, lst().yyLineNr); }
          | inst_keyword dotted_name inst_arch maps_opt t_Semicolon
              { addCompInst(g_label.lower(), ($2.qstr + $3.qstr).lower(), $1.qstr, lst().yyLineNr); }
          ;
inst_line : %empty { lst().yyLineNr = identLine(); } ;
inst_keyword : t_COMPONENT { $$.qstr = "component"; lst().yyLineNr = getParsedLine(t_COMPONENT); }
             | t_ENTITY { $$.qstr = "entity"; lst().yyLineNr = getParsedLine(t_ENTITY); }
             | t_CONFIGURATION { $$.qstr = "configuration"; lst().yyLineNr = getParsedLine(t_CONFIGURATION); }
             ;
inst_arch : %empty { $$.qstr.resize(0); } | t_LeftParen t_Identifier t_RightParen { $$.qstr = " (" + $2.qstr + ")"; } ;

generate_stat : t_FOR gen_push gen_param t_IN gen_range t_GENERATE gen_body t_END t_GENERATE id_opt t_Semicolon
                  { lst().genLabels = popLabel(lst().genLabels); }
              | t_IF gen_push gen_cond t_GENERATE gen_body gen_elsifs gen_else t_END t_GENERATE id_opt t_Semicolon
                  { lst().genLabels = popLabel(lst().genLabels); }
              | t_CASE expr t_GENERATE case_gen_alts t_END t_GENERATE id_opt t_Semicolon
              | t_CASE error t_GENERATE
              | t_CASE expr t_GENERATE error t_END t_GENERATE id_opt t_Semicolon
              ;
gen_label : %empty | t_Identifier t_Colon ;
/* The label is the generate's: a process inside without one of its own is
   numbered, not named after it. */
gen_push : %empty { pushLabel(lst().genLabels, g_label); g_label.resize(0); } ;
/* the parameter, or an alternative label and the parameter */
gen_param : t_Identifier | t_Identifier t_Colon t_Identifier ;
/* the condition, or an alternative label and the condition */
gen_cond : expr | t_Identifier t_Colon expr ;
gen_range : expr direction expr { $$.qstr = $1.qstr + $2.qstr + $3.qstr; } | expr { $$.qstr = $1.qstr; }
          | name range_constraint { $$.qstr = $1.qstr + " " + $2.qstr; } ;
/* its declarations, its "begin" and its statements */
gen_body : conc_stats ;
gen_elsifs : %empty | gen_elsifs t_ELSIF gen_cond t_GENERATE gen_body ;
gen_else : %empty | t_ELSE gen_label t_GENERATE gen_body ;
case_gen_alts : case_gen_alt | case_gen_alts case_gen_alt ;
case_gen_alt : t_WHEN gen_label choices t_Arrow gen_body ;

/* ---- processes ---- */

process_start : t_PROCESS
                  {
                    bodyOpened(VhdlDocGen::PROCESS);
                    if (g_label.isEmpty()) g_label = g_resumeLabel;
                    g_resumeLabel.resize(0);
                    st().currP = VhdlDocGen::PROCESS;
                    cur()->startLine = getVhdlCont()->yyLineNr;
                    cur()->bodyLine = getVhdlCont()->yyLineNr;
                  }
              ;
process_body : process_start sensitivity is_opt decls t_BEGIN { beginFlow($4.qstr); opened(OPEN_PROCESS, yystack_.size()); } seq_stats process_end t_Semicolon
                 { closed(OPEN_PROCESS); endProcess($2.qstr); }
             | t_POSTPONED process_start sensitivity is_opt decls t_BEGIN { beginFlow($5.qstr); opened(OPEN_PROCESS, yystack_.size()); } seq_stats process_end t_Semicolon
                 { closed(OPEN_PROCESS); endProcess($3.qstr); }
             | process_start sensitivity is_opt decls process_end t_Semicolon { endProcess($2.qstr); }
             | process_start error process_end t_Semicolon { endProcess(""); }
             ;
process_end : t_END | t_END t_PROCESS id_opt | t_END t_POSTPONED t_PROCESS id_opt ;
sensitivity : %empty { $$.qstr.resize(0); }
            | lparen t_ALL t_RightParen { $$.qstr = "all"; }
            | lparen sens_names t_RightParen { $$.qstr = $2.qstr; }
            ;
sens_names : name { $$.qstr = firstOfList($1.qstr); } | sens_names t_Comma name { $$.qstr = $1.qstr + " ," + $3.qstr; } ;

/* ---- sequential statements ---- */

seq_stats : %empty
          | seq_stats seq_stat
          | seq_stats error t_Semicolon { g_seqLabel.resize(0); dropOpenAbove(yystack_.size()); }
          | seq_stats error { g_seqLabel.resize(0); dropOpenAbove(yystack_.size()); SKIP_GROUPS(); }
          ;

seq_stat : t_Identifier t_Colon { g_seqLabel = $1.qstr; } labelled_seq { g_seqLabel.resize(0); }
         | labelled_seq
         | t_NULL t_Semicolon { flowText("null;"); }
         | t_RETURN t_Semicolon { flowNode(FlowChart::FLOW_RETURN, "return ;", 0); }
         | t_RETURN expr t_Semicolon { flowNode(FlowChart::FLOW_RETURN, "return " + $2.qstr + ";", 0); }
         ;
labelled_seq : t_ASSERT expr report_opt severity_opt t_Semicolon
                 { flowText(withLabel(takeSeqLabel(), "assert " + $2.qstr + $3.qstr + $4.qstr + ";")); }
             | t_REPORT expr severity_opt t_Semicolon
                 { flowText(withLabel(takeSeqLabel(), "report " + $2.qstr + $3.qstr + ";")); }
             | t_WAIT wait_on wait_until wait_for t_Semicolon
                 { flowText(withLabel(takeSeqLabel(), "wait " + $2.qstr + $3.qstr + $4.qstr + ";")); }
             | name t_Semicolon { takeSeqLabel(); flowText($1.qstr + ";"); }
             | target t_LESym delay_opt cond_waves t_Semicolon
                 {
                   QCString text;
                   if ($4.itype == 0) text = $3.qstr.isEmpty() ? $1.qstr + " <=" + $4.qstr + ";" : $1.qstr + "<= " + $3.qstr + $4.qstr + ";";
                   flowText(text.isEmpty() ? text : withLabel(takeSeqLabel(), text));
                   takeSeqLabel();
                 }
             | target t_LESym t_FORCE force_mode expr t_Semicolon
                 { flowText(withLabel(takeSeqLabel(), $1.qstr + "<= " + " force  " + $4.qstr + $5.qstr + ";")); }
             | target t_LESym t_FORCE force_mode expr t_WHEN expr cond_exprs t_Semicolon { takeSeqLabel(); flowText(""); }
             | target t_LESym t_RELEASE force_mode t_Semicolon
                 { flowText(withLabel(takeSeqLabel(), $1.qstr + "<= " + " release " + $4.qstr + ";")); }
             | target t_VarAsgn expr t_Semicolon { flowText(withLabel(takeSeqLabel(), $1.qstr + ":=" + $3.qstr + ";")); }
             | target t_VarAsgn expr t_WHEN expr cond_exprs t_Semicolon
                 { flowText(withLabel(takeSeqLabel(), $1.qstr + ":=" + $3.qstr)); }
             | t_WITH expr t_SELECT q_opt target t_VarAsgn sel_exprs t_Semicolon { takeSeqLabel(); flowText(""); }
             | t_WITH expr t_SELECT q_opt target t_LESym delay_opt sel_waves t_Semicolon { takeSeqLabel(); flowText(""); }
             | if_stat
             | case_stat
             | loop_stat
             | t_EXIT id_opt when_opt t_Semicolon
                 {
                   takeSeqLabel();
                   if (!$2.qstr.isEmpty()) lst().lab = $2.qstr;
                   flowNode(FlowChart::FLOW_EXIT, "exit", $3.qstr, lst().lab);
                   lst().lab.resize(0);
                 }
             | t_NEXT id_opt when_opt t_Semicolon
                 {
                   takeSeqLabel();
                   if (!$2.qstr.isEmpty()) lst().lab = $2.qstr;
                   flowNode(FlowChart::FLOW_NEXT, "next ", $3.qstr, lst().lab);
                   lst().lab.resize(0);
                 }
             ;
force_mode : %empty { $$.qstr.resize(0); } | t_IN { $$.qstr = " in "; } | t_OUT { $$.qstr = "out"; } ;
cond_exprs : %empty | t_ELSE expr | t_ELSE expr t_WHEN expr cond_exprs ;
sel_exprs : expr t_WHEN choices | sel_exprs t_Comma expr t_WHEN choices ;
when_opt : %empty { $$.qstr.resize(0); } | t_WHEN expr { $$.qstr = "when " + $2.qstr; } ;
wait_on : %empty { $$.qstr.resize(0); } | t_ON sens_names { $$.qstr = " on " + $2.qstr; } ;
wait_until : %empty { $$.qstr.resize(0); } | t_UNTIL expr { $$.qstr = " until " + $2.qstr; } ;
wait_for : %empty { $$.qstr.resize(0); } | t_FOR expr { $$.qstr = "for " + $2.qstr; } ;

if_stat : t_IF expr t_THEN
            { takeSeqLabel(); opened(OPEN_IF, yystack_.size()); flowNode(FlowChart::FLOW_IF, 0, "if " + $2.qstr); }
          seq_stats elsifs else_part t_END t_IF t_Semicolon
            {
              closed(OPEN_IF);
              flowLevelUp();
              flowNode(FlowChart::FLOW_ENDIF, 0, 0);
            }
        ;
elsifs : %empty
       | elsifs t_ELSIF expr t_THEN { flowNode(FlowChart::FLOW_ELSIF, 0, "elsif " + $3.qstr); } seq_stats
       ;
else_part : %empty | t_ELSE { flowNode(FlowChart::FLOW_ELSE, 0, 0); } seq_stats ;

case_stat : t_CASE q_opt expr t_IS
              {
                $$.qstr = takeSeqLabel();
                opened(OPEN_CASE, yystack_.size());
                flowNode(FlowChart::FLOW_CASE, 0, "case " + $2.qstr + $3.qstr);
              }
            case_alts t_END t_CASE case_end t_Semicolon
              {
                closed(OPEN_CASE);
                flowLevelUp();
                flowNode(FlowChart::FLOW_END_CASE, $5.qstr.isEmpty() ? "end case" : 0, 0);
              }
          ;
case_end : %empty | t_Q | t_Identifier ;
case_alts : %empty
          | case_alts t_WHEN choices t_Arrow
              { flowNode(FlowChart::FLOW_WHEN, $3.qstr, "when " + $3.qstr + "=> "); }
            seq_stats { flowLevelUp(); }
          ;

loop_stat : iteration t_LOOP { opened(OPEN_LOOP, yystack_.size()); } seq_stats t_END t_LOOP id_opt t_Semicolon
              {
                closed(OPEN_LOOP);
                flowLevelUp();
                flowNode(FlowChart::FLOW_END_LOOP, "end loop" + $7.qstr, 0);
              }
          ;
iteration : %empty { lst().lab = takeSeqLabel(); loopHead(FlowChart::FLOW_LOOP, "infinite loop"); }
          | t_WHILE expr { lst().lab = takeSeqLabel(); loopHead(FlowChart::FLOW_WHILE, " while " + $2.qstr); }
          | t_FOR t_Identifier t_IN gen_range
              {
                lst().lab = takeSeqLabel();
                QCString lab = lst().lab;
                loopHead(FlowChart::FLOW_FOR, lab.isEmpty() ? " for " + $2.qstr + " in " + $4.qstr
                                                            : lab + " :for " + $2.qstr + " in " + $4.qstr);
              }
          | t_FOR t_Identifier t_Colon t_Identifier t_IN gen_range
              {
                lst().lab = takeSeqLabel();
                loopHead(FlowChart::FLOW_FOR, lst().lab + " for " + $2.qstr + ":" + $4.qstr + " in " + $6.qstr);
              }
          ;

%%

namespace vhdlScanYY
{
// A unit begins after a ";" with entity, architecture or configuration;
// these words stand after a ";" nowhere else, and "library" nowhere inside
// a unit.
static bool beginsUnit(int token, int prev)
{
    if (prev != t_Semicolon) return false;
    return token == t_ENTITY || token == t_ARCHITECTURE || token == t_CONFIGURATION ||
           (token == t_LIBRARY && g_unitLine > 0);
}

static bool startsDeclaration(int token);

// Reading an "end" and the words that may follow it (the unit's or the
// declaration's kind and name): the tokens read since it, -1 elsewhere.
int g_sinceEnd = -1;
int g_endLine = 0;
int g_heldUnitWord = -1; // a word that begins a unit, a port clause or an end, read after the ";" put before it

static void noteEndWords(int token, int line)
{
    if (token == t_END)
    {
        g_sinceEnd = 0;
        g_endLine = line;
        return;
    }
    bool kind = token == t_COMPONENT || token == t_FUNCTION || token == t_PROCEDURE || token == t_PROCESS ||
                token == t_IF || token == t_LOOP || token == t_CASE || token == t_GENERATE || token == t_BLOCK;
    bool endWord = token == t_ENTITY || token == t_ARCHITECTURE || token == t_PACKAGE || token == t_BODY ||
                   token == t_CONFIGURATION || token == t_LETTER || (kind && g_sinceEnd == 0);
    g_sinceEnd = endWord && g_sinceEnd >= 0 && g_sinceEnd < 3 ? g_sinceEnd + 1 : -1;
}

static const char *skipBlanks(const char *p)
{
    for (;;)
    {
        while (isspace((unsigned char)*p)) p++;
        if (p[0] != '-' || p[1] != '-') return p;
        while (*p && *p != '\n') p++;
    }
}

// The word at `p` and the blanks after it; null where no identifier stands
// there or where it is `keyword` (when given).
static const char *skipWord(const char *p, const char *keyword = 0)
{
    if (!isalpha((unsigned char)*p)) return 0;
    const char *q = p;
    while (isalnum((unsigned char)*q) || *q == '_') q++;
    if (keyword && ((size_t)(q - p) != strlen(keyword) || qstrnicmp(p, keyword, (uint)(q - p)) != 0)) return 0;
    return skipBlanks(q);
}

static bool isWord(const char *p, const char *keyword) { return p && skipWord(p, keyword); }

// The text after the word `token` reads as the head of a unit ("entity e
// is", "architecture a of", "package [body] p is", "configuration c of"),
// not as the end of one ("end entity e ;") nor as an instance or a clause.
static bool beginsUnitHead(int token)
{
    return token == t_LIBRARY || token == t_USE || token == t_ENTITY || token == t_ARCHITECTURE ||
           token == t_CONFIGURATION || token == t_PACKAGE;
}

static bool textBeginsUnit(int token)
{
    // the text is read for these words alone
    if (!beginsUnitHead(token)) return false;
    const char *p = skipBlanks(vhdlTextAfterToken());
    switch (token)
    {
        case t_LIBRARY:
        case t_USE: return skipWord(p) != 0;
        case t_ENTITY: return isWord(skipWord(p), "is");
        case t_ARCHITECTURE:
        case t_CONFIGURATION: return isWord(skipWord(p), "of");
        default:
            if (isWord(p, "body")) p = skipWord(p, "body");
            return isWord(skipWord(p), "is");
    }
}

static bool colonFollows();

// The end of a unit without its ";" before the head of the next, or an end
// before the next declaration or statement: the ";" is read first, then
// `token`, as the first token after a ";". True when it is held back for
// that.
static bool semicolonBefore(int token)
{
    bool afterEnd = g_sinceEnd >= 0;
    if (!afterEnd && token != t_END) return false;
    // a label begins the next statement; no end names it
    bool label = afterEnd && token == t_LETTER && colonFollows();
    noteEndWords(token, getVhdlCont()->yyLineNr);
    if (!afterEnd) return false;
    bool unit = textBeginsUnit(token);
    // a word no end names
    bool statement = label || (g_sinceEnd < 0 && (token == t_PROCESS || token == t_POSTPONED));
    bool declaration = g_sinceEnd < 0 && startsDeclaration(token);
    if (!unit && !statement && !declaration) return false;
    if (!getVhdlCont()->fileName.isEmpty())
        warn(getVhdlCont()->fileName, g_endLine, "';' missing after 'end'; the %s ends here",
             unit ? "unit" : statement ? "statement" : "declaration");
    g_heldUnitWord = token;
    g_sinceEnd = -1;
    g_closingTokens.push_back(t_Semicolon);
    return true;
}

static void queueTokens(const std::vector<int> &tokens);

int g_prevTokenLine = 0; // the line of the token read last

// A process or a label among the statements, right after a name, a literal
// or a ")" that closed a "(": the statement before it lacks its ";", which
// is read first.
static bool semicolonBeforeStatement(int token)
{
    if ((token != t_PROCESS && token != t_LETTER) || g_parenDepth > 0 || !g_inStatements) return false;
    bool operandEnd = (g_prevToken == t_RightParen && g_closedParen) || (g_prevToken >= t_ABSTRLIST && g_prevToken <= t_LETTER);
    if (!operandEnd || (token == t_LETTER && !colonFollows())) return false;
    if (!getVhdlCont()->fileName.isEmpty())
        warn(getVhdlCont()->fileName, g_prevTokenLine, "';' missing at the end of the statement; the next one begins at line %d",
             getVhdlCont()->yyLineNr);
    g_heldUnitWord = token;
    g_closingTokens.push_back(t_Semicolon);
    return true;
}

// A port clause or an "end" right after a ")": the ";" between them is
// read first. Only "generic map ( ... ) port map" needs none.
static bool semicolonAfterList(int token)
{
    if (g_prevToken != t_RightParen || (token != t_PORT && token != t_END) || g_parenDepth > 0 ||
        (token == t_PORT && isWord(skipBlanks(vhdlTextAfterToken()), "map")))
        return false;
    if (!getVhdlCont()->fileName.isEmpty())
        warn(getVhdlCont()->fileName, getVhdlCont()->yyLineNr, "';' missing before '%s'", token == t_PORT ? "port" : "end");
    g_heldUnitWord = token;
    g_closingTokens.push_back(t_Semicolon);
    return true;
}

// A record type being read, and the line of its "record".
bool g_recordOpen = false;
int g_recordLine = 0;

// The "end" of an open record, and its line, while the token after it is
// not read yet.
bool g_recordEnding = false;
int g_recordEndLine = 0;

// A record ends before the next declaration or "begin" even where its
// "end record" is missing: "end record ;" is read there first. So does an
// "end" in it that a slip cut before "record" ("end ;", "end" before the
// next declaration). True when `token` is held back for it, or skipped.
static bool closeRecordBefore(int token)
{
    if (token == t_RECORD)
    {
        // "is record" opens one; any other "record" ends it
        g_recordOpen = g_prevToken == t_IS;
        g_recordLine = getVhdlCont()->yyLineNr;
        g_recordEnding = false;
        return false;
    }
    if (token == t_END)
    {
        g_recordEnding = g_recordOpen;
        g_recordEndLine = getVhdlCont()->yyLineNr;
        g_recordOpen = false;
        return false;
    }
    if (g_recordEnding)
    {
        // the record's name may follow its end alone, and a stray before
        // its "record" is skipped first
        const char *p = vhdlTextAfterToken();
        while (*p && *p != ';' && *p != '\n' && !isalnum((unsigned char)*p)) p++;
        g_recordEnding = token != t_LETTER && isWord(p, "record");
        if (token == t_LETTER || g_recordEnding) return false;
        g_sinceEnd = -1;
        if (!getVhdlCont()->fileName.isEmpty())
            warn(getVhdlCont()->fileName, g_recordEndLine, "'end' is read as 'end record'");
        if (token == t_Semicolon) queueTokens({t_RECORD, t_Semicolon});
        else queueTokens({t_RECORD, t_Semicolon, token});
        return true;
    }
    if (!g_recordOpen || g_prevToken != t_Semicolon || (!startsDeclaration(token) && token != t_BEGIN)) return false;
    g_recordOpen = false;
    if (!getVhdlCont()->fileName.isEmpty())
        warn(getVhdlCont()->fileName, g_recordLine, "the record begun here has no end; it is closed at line %d", getVhdlCont()->yyLineNr);
    queueTokens({t_END, t_RECORD, t_Semicolon, token});
    return true;
}

// An identifier where a unit may begin that is a misspelt unit word, as
// the text after it shows ("enity e is"): that word; else the identifier.
static int misspeltUnitWord(int token)
{
    if (token != t_LETTER || g_unitLine > 0 || g_parenDepth > 0 || (g_prevToken != t_Semicolon && g_prevToken != 0))
        return token;
    static const struct
    {
        const char *word;
        int token;
    } k_unitWords[] = {{"entity", t_ENTITY}, {"architecture", t_ARCHITECTURE}, {"package", t_PACKAGE}, {"configuration", t_CONFIGURATION}};
    QCString word = getVhdlCont()->qstr.lower();
    for (const auto &u : k_unitWords)
    {
        if (!isOneSlipFrom(word, u.word) || !textBeginsUnit(u.token)) continue;
        int line = getVhdlCont()->yyLineNr;
        if (!getVhdlCont()->fileName.isEmpty())
            warn(getVhdlCont()->fileName, line, "'%s' is read as '%s'", getVhdlCont()->qstr.data(), u.word);
        setParsedLine(u.token, line);
        return u.token;
    }
    return token;
}

// A word an end names stands at `p`.
static bool endedWordAt(const char *p)
{
    static const char *const k_endedWords[] = {"package", "entity", "architecture", "component", "process",
                                               "function", "procedure", "record", "loop", "if", "case",
                                               "generate", "block", "units", "protected", "configuration",
                                               "context", "for"};
    for (const char *word : k_endedWords)
        if (isWord(p, word)) return true;
    return false;
}

// An identifier where a construct may end that is a misspelt "end", as the
// word after it shows ("ned package ;", "ed component ;"): "end"; else
// the identifier. No identifier stands before these words there.
static int misspeltEnd(int token)
{
    if (token != t_LETTER) return token;
    switch (g_prevToken)
    {
        case t_Semicolon:
        case t_IS:
        case t_BEGIN:
        case t_THEN:
        case t_ELSE:
            break;
        default:
            return token;
    }
    // one slip from "end": two to four letters, compared in lower case
    const QCString &word = getVhdlCont()->qstr;
    uint n = word.length();
    if (n < 2 || n > 4) return token;
    char lower[4];
    // the case bit lowers a letter, and makes nothing else of a name a letter
    for (uint i = 0; i < n; i++) lower[i] = (char)(word.at(i) | 0x20);
    if (!isOneSlipFrom(lower, (int)n, "end")) return token;
    if (!endedWordAt(skipBlanks(vhdlTextAfterToken()))) return token;
    if (!getVhdlCont()->fileName.isEmpty())
        warn(getVhdlCont()->fileName, getVhdlCont()->yyLineNr, "'%s' is read as 'end'", getVhdlCont()->qstr.data());
    return t_END;
}

// A token no end is followed by, right after an "end" and before the word
// the end names ("end > function ;", "end /* record ;"): it is skipped,
// with a warning. True then.
static bool strayAfterEnd(int token)
{
    // a literal but a name, or a delimiter but ";"
    bool stray = token != t_LETTER && token != t_Semicolon && (token < t_ACCESS || token >= t_SLSL);
    if (g_sinceEnd != 0 || !stray) return false;
    const char *p = vhdlTextAfterToken();
    while (*p && *p != ';' && *p != '\n' && !isalnum((unsigned char)*p)) p++;
    if (!endedWordAt(p)) return false;
    if (!getVhdlCont()->fileName.isEmpty())
        warn(getVhdlCont()->fileName, getVhdlCont()->yyLineNr, "stray text after 'end'; it is skipped");
    return true;
}

static const char *openName(OpenKind kind)
{
    switch (kind)
    {
        case OPEN_IF: return "if statement";
        case OPEN_LOOP: return "loop";
        case OPEN_CASE: return "case statement";
        case OPEN_PROCESS: return "process";
        default: return "subprogram";
    }
}

// The ends of the open constructs above `target`, innermost first, in
// reading order: "end if ;", "end loop ;", "end process ;" ...
static void appendClosings(std::vector<int> &tokens, int target, int line)
{
    for (int i = (int)g_open.size() - 1; i > target; i--)
    {
        OpenConstruct &c = g_open[(size_t)i];
        if (!getVhdlCont()->fileName.isEmpty())
            warn(getVhdlCont()->fileName, c.line, "the %s begun here has no end; it is closed at line %d", openName(c.kind), line);
        tokens.push_back(t_END);
        if (c.kind == OPEN_IF) tokens.push_back(t_IF);
        if (c.kind == OPEN_LOOP) tokens.push_back(t_LOOP);
        if (c.kind == OPEN_CASE) tokens.push_back(t_CASE);
        if (c.kind == OPEN_PROCESS) tokens.push_back(t_PROCESS);
        tokens.push_back(t_Semicolon);
    }
}

// Queues `tokens` to be read before the next token of the text.
static void queueTokens(const std::vector<int> &tokens)
{
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) g_closingTokens.push_back(*it);
}

// A signal or a component among a subprogram's declarations, where a
// declaration begins: no subprogram declares one, so its statements and end
// are lost (its head written twice, say), and it ends before it. True then;
// the declaration is read after that end.
static bool subprogramHeadEndsBefore(int token)
{
    if (token != t_SIGNAL && token != t_COMPONENT && token != t_SHARED) return false;
    if (g_prevToken != t_Semicolon || g_parenDepth > 0 || g_bodies.empty()) return false;
    const OpenBody &body = g_bodies.back();
    if (body.kind != VhdlDocGen::FUNCTION && body.kind != VhdlDocGen::PROCEDURE) return false;
    size_t begun = 0;
    for (const OpenConstruct &c : g_open)
        if (c.kind == OPEN_PROCESS || c.kind == OPEN_SUBPROGRAM) begun++;
    if (begun >= g_bodies.size()) return false;
    if (!getVhdlCont()->fileName.isEmpty())
        warn(getVhdlCont()->fileName, body.line, "the subprogram begun here has no end; it is closed at line %d",
             getVhdlCont()->yyLineNr);
    queueTokens({t_END, t_Semicolon, token});
    return true;
}

// A process, or a labelled process, block or instance, where a statement of
// a process begins: no sequential statement is one, so the process's "end
// process" is lost, and the process and what is open in it end before it.
// True then; `token` is read after those ends.
static bool processEndsBefore(int token)
{
    if ((token != t_LETTER && token != t_PROCESS && token != t_POSTPONED) || g_open.empty()) return false;
    if ((g_prevToken != t_Semicolon && g_prevToken != t_BEGIN) || g_parenDepth > 0) return false;
    int target = (int)g_open.size() - 1;
    while (target >= 0 && g_open[(size_t)target].kind != OPEN_PROCESS) target--;
    if (target < 0) return false;
    if (token == t_LETTER)
    {
        const char *p = skipBlanks(vhdlTextAfterToken());
        if (p[0] != ':' || p[1] == '=') return false;
        p = skipBlanks(p + 1);
        if (!isWord(p, "process") && !isWord(p, "postponed") && !isWord(p, "block") && !isWord(p, "entity") &&
            !isWord(p, "component") && !isWord(p, "configuration"))
            return false;
    }
    std::vector<int> tokens;
    appendClosings(tokens, target - 1, getVhdlCont()->yyLineNr);
    g_heldUnitWord = token;
    queueTokens(tokens);
    return true;
}

// A declaration among a subprogram's statements, where a statement begins:
// no statement starts with its word, so the subprogram's "end" is lost, and
// the subprogram and what is open in it end before it. True then; the
// declaration is read after those ends.
static bool subprogramEndsBefore(int token)
{
    if (g_open.empty() || (g_prevToken != t_Semicolon && g_prevToken != t_BEGIN)) return false;
    if (!startsDeclaration(token) || token == t_PORT || token == t_GENERIC) return false;
    int target = (int)g_open.size() - 1;
    while (target >= 0 && g_open[(size_t)target].kind != OPEN_SUBPROGRAM) target--;
    if (target < 0) return false;
    std::vector<int> tokens;
    appendClosings(tokens, target - 1, getVhdlCont()->yyLineNr);
    tokens.push_back(token);
    queueTokens(tokens);
    return true;
}

// Where a statement or declaration of a body begins: the body's end, or its
// statements and end, are lost before `token` (kept out of the token loop,
// which reads every token).
[[gnu::noinline]] static bool lostEndBefore(int token)
{
    return subprogramEndsBefore(token) || subprogramHeadEndsBefore(token) || processEndsBefore(token);
}

// The outermost open "(" may hold declaration words: it opens an interface
// list (after port, generic, parameter, a subprogram's name or its generic
// list) or a group template's classes (after is); an expression's or a
// map's holds none.
bool g_declaringParen = false;

static bool opensDeclaringList(int prev, int beforePrev)
{
    switch (prev)
    {
        case t_PORT:
        case t_GENERIC:
        case t_PARAMETER:
        case t_IS:
        case t_RightParen:
            return true;
        case t_LETTER:
        case t_STRING:
            return beforePrev == t_FUNCTION || beforePrev == t_PROCEDURE;
        default:
            return false;
    }
}

static bool inDeclarationHead();

// The token read last is followed by ":" (not ":=").
static bool colonFollows()
{
    const char *p = skipBlanks(vhdlTextAfterToken());
    return p[0] == ':' && p[1] != '=';
}

// Words that stand inside no parentheses, unless they begin an element of
// an interface list (after "(" or ";"), an external name or an attribute,
// or are entity classes of a group template (after "(" or ",").
static bool outsideLists(int token, int prev)
{
    // no list of generics holds a port clause; "port map" follows a closed
    // list
    if (token == t_BEGIN || token == t_END || (token == t_PORT && g_declaringParen)) return true;
    if (g_declaringParen && (prev == t_LeftParen || prev == t_Semicolon || prev == t_Comma)) return false;
    if (prev == t_SLSL || prev == t_Apostrophe) return false;
    switch (token)
    {
        // a statement's label, or a declaration's names: no expression or
        // map holds "name :"
        case t_LETTER:
            return !g_declaringParen && g_parenDepth == 1 && prev != t_Dot && prev != t_Arrow && !inDeclarationHead() &&
                   colonFollows();
        case t_SIGNAL:
        case t_CONSTANT:
        case t_VARIABLE:
        case t_SHARED:
        case t_TYPE:
        case t_SUBTYPE:
        case t_ALIAS:
        case t_COMPONENT:
        case t_ATTRIBUTE:
        case t_PROCESS:
        case t_PROCEDURE:
        case t_PURE:
        case t_IMPURE:
            return true;
        // "pure function" in a list of generics
        case t_FUNCTION:
            return prev != t_PURE && prev != t_IMPURE;
        default:
            return false;
    }
}

// The name of the entity an architecture ahead is of, up to the next
// entity's head; empty where none is. `line`: the architecture's.
static QCString entityNameAhead(int &line)
{
    const char *start = vhdlTextAfterToken();
    for (const char *p = skipBlanks(start); *p;)
    {
        const char *name = skipWord(p, "architecture");
        const char *of = name ? skipWord(name) : 0;
        const char *entity = of ? skipWord(of, "of") : 0;
        const char *after = entity ? skipWord(entity) : 0;
        if (after)
        {
            line = getVhdlCont()->yyLineNr + (int)std::count(start, p, '\n');
            return QCString(entity, (size_t)(after - entity)).stripWhiteSpace();
        }
        if (isWord(p, "entity") && isWord(skipWord(skipWord(p, "entity")), "is")) return QCString();
        const char *next = skipWord(p);
        p = skipBlanks(next ? next : p + 1);
    }
    return QCString();
}

// Whether `part`, the last word of a unit's first line at `line`, is `whole`
// cut short, in any case: the token that ended the line stands on a later
// one, a stray token after a whole name does not.
static bool isCutFrom(const QCString &part, const QCString &whole, int line)
{
    if (g_prevTokenLine <= line || whole.length() <= part.length()) return false;
    return part.isEmpty() || qstrnicmp(whole.data(), part.data(), part.length()) == 0;
}

// The name of an entity whose first line a slip cut after it: where it
// begins the name of the entity the architecture ahead is of, it was cut
// short ("entity neo" for "entity neon_top is"), and that name is read,
// with a warning; else `name`.
QCString cutEntityName(const QCString &name)
{
    if (getVhdlCont()->fileName.isEmpty()) return name;
    int archLine = 0;
    QCString whole = entityNameAhead(archLine);
    if (!isCutFrom(name, whole, getParsedLine(t_ENTITY))) return name;
    warn(getVhdlCont()->fileName, getParsedLine(t_ENTITY), "entity name '%s' cut short; it is read as '%s', which the architecture at line %d is of",
         name.data(), whole.data(), archLine);
    return whole;
}

// The entity of an architecture whose first line a slip cut after the
// entity's name: the entity read last where `name` begins its name, with a
// warning; else `name`.
QCString cutEntityOf(const QCString &name)
{
    if (getVhdlCont()->fileName.isEmpty() || !isCutFrom(name, g_lastEntityName, getParsedLine(t_ARCHITECTURE))) return name;
    warn(getVhdlCont()->fileName, getParsedLine(t_ARCHITECTURE), "entity name '%s' cut short; it is read as '%s', the entity read last",
         name.data(), g_lastEntityName.data());
    return g_lastEntityName;
}

// Generics or ports where no unit is open, as when an entity's first line
// is lost: "entity e is" is read before them, with the name of the entity
// the architecture after them is of. True when `token` is held back for it.
QCString g_queuedName; // the text of the identifier queued with it
static bool entityHeadBefore(int token)
{
    if ((token != t_PORT && token != t_GENERIC) || g_unitLine > 0 || g_parenDepth > 0 ||
        (g_prevToken != t_Semicolon && g_prevToken != 0) || getVhdlCont()->fileName.isEmpty())
        return false;
    int archLine = 0;
    QCString name = entityNameAhead(archLine);
    if (name.isEmpty()) return false;
    int line = getVhdlCont()->yyLineNr;
    warn(getVhdlCont()->fileName, line, "%s clause outside any design unit; it is read as that of entity %s, which the architecture at line %d is of",
         token == t_PORT ? "port" : "generic", name.data(), archLine);
    setParsedLine(t_ENTITY, line);
    g_queuedName = name;
    queueTokens({t_ENTITY, t_LETTER, t_IS, token});
    return true;
}

static int nextToken()
{
    if (!g_closingTokens.empty())
    {
        int token = g_closingTokens.back();
        g_closingTokens.pop_back();
        // the name read before a unit's lost head
        if (token == t_LETTER && !g_queuedName.isEmpty())
        {
            getVhdlCont()->qstr = g_queuedName;
            g_queuedName.resize(0);
        }
        return token;
    }
    int line = getVhdlCont()->yyLineNr;
    int token = g_heldUnitWord;
    g_heldUnitWord = -1;
    if (token < 0)
    {
        token = ::vhdlScanYYlex();
        if (token == t_LETTER) token = misspeltEnd(misspeltUnitWord(token));
        if (closeRecordBefore(token) || strayAfterEnd(token) || semicolonBefore(token) || semicolonBeforeStatement(token) ||
            ((g_prevToken == t_Semicolon || g_prevToken == t_BEGIN) && !g_bodies.empty() && lostEndBefore(token)) ||
            (g_prevToken == t_RightParen && semicolonAfterList(token)) ||
            ((token == t_PORT || token == t_GENERIC) && entityHeadBefore(token)))
            return nextToken();
    }
    if (token == t_LeftParen && g_parenDepth++ == 0)
    {
        g_openParenLine = line;
        g_declaringParen = opensDeclaringList(g_prevToken, g_tokenBeforePrev);
    }
    if (token == t_RightParen)
    {
        g_closedParen = g_parenDepth > 0;
        if (g_closedParen) g_parenDepth--;
    }
    if (g_parenDepth > 0 && outsideLists(token, g_prevToken) && !getVhdlCont()->fileName.isEmpty())
    {
        // A list left open ends before the next declaration or statement
        // part: ")" for each open parenthesis and the ";" of its line.
        warn(getVhdlCont()->fileName, g_openParenLine, "'(' without ')'; the list is closed before line %d", getVhdlCont()->yyLineNr);
        // The list before "begin" is a sensitivity list or a guard.
        g_closingTokens = {token};
        if (token != t_BEGIN) g_closingTokens.push_back(t_Semicolon);
        g_closingTokens.insert(g_closingTokens.end(), (size_t)g_parenDepth, t_RightParen);
        g_parenDepth = 0;
        return nextToken();
    }
    if ((g_parenDepth > 0 && beginsUnitHead(token) && textBeginsUnit(token)) || ((g_parenDepth > 0 || g_unitLine > 0) && beginsUnit(token, g_prevToken)))
    {
        // Read in this order: ")" for each open list and ";", the ends of
        // the statements still open, "end ;", and the word that begins the
        // next unit. A list outside any unit holds nothing to close: its
        // skipped text ends at the ";".
        int at = getVhdlCont()->yyLineNr;
        std::vector<int> tokens;
        if (g_unitLine > 0)
        {
            tokens.assign((size_t)g_parenDepth, t_RightParen);
            if (g_parenDepth > 0) tokens.push_back(t_Semicolon);
            appendClosings(tokens, -1, at);
            if (!getVhdlCont()->fileName.isEmpty())
                warn(getVhdlCont()->fileName, g_unitLine, "the design unit begun here has no end; it is closed at line %d", at);
            tokens.push_back(t_END);
        }
        tokens.insert(tokens.end(), {t_Semicolon, token});
        queueTokens(tokens);
        g_parenDepth = 0;
        g_unitLine = 0;
        return nextToken();
    }
    return token;
}

// The tokens of a declaration the grammar could not read still show its
// names, as a reader that knows only the keywords would find them: a
// declaration or an interface element cut by a syntax error keeps them.
// Every token of the text is noted, so the texts of a run share one buffer
// that keeps its room from construct to construct: noting a token
// allocates nothing.
class TokenRun
{
public:
    struct Token
    {
        int token;
        int line;
        uint32_t offset; // of its text in the run's buffer
        uint32_t length;
    };
    size_t size() const { return m_tokens.size(); }
    bool empty() const { return m_tokens.empty(); }
    const Token &operator[](size_t i) const { return m_tokens[i]; }
    const Token &back() const { return m_tokens.back(); }
    QCString text(size_t i) const
    {
        const Token &t = m_tokens[i];
        return t.length ? QCString(m_text.data() + t.offset, t.length) : QCString();
    }
    void add(int token, const char *text, size_t length, int line)
    {
        size_t at = m_used;
        m_tokens.push_back({token, line, (uint32_t)at, (uint32_t)length});
        m_used += length;
        if (m_used > m_text.size()) m_text.resize(std::max(m_used, 2 * m_text.size()));
        if (length) memcpy(m_text.data() + at, text, length);
    }
    void addFrom(const TokenRun &run, size_t i)
    {
        const Token &t = run[i];
        add(t.token, run.m_text.data() + t.offset, t.length, t.line);
    }
    void popBack()
    {
        m_used = m_tokens.back().offset;
        m_tokens.pop_back();
    }
    void clear()
    {
        m_tokens.clear();
        m_used = 0;
    }
    void swap(TokenRun &run)
    {
        m_tokens.swap(run.m_tokens);
        m_text.swap(run.m_text);
        std::swap(m_used, run.m_used);
    }

private:
    std::vector<Token> m_tokens;
    std::vector<char> m_text; // its first m_used bytes are in use
    size_t m_used = 0;
};

// The token just read, with its text.
struct ReadToken
{
    int token;
    const char *text;
    size_t length;
    int line;
};
const size_t k_maxConstructTokens = 256;
TokenRun g_construct;     // since the last ";", or the "(" of a list
int g_constructDepth = 0; // parentheses open in it
TokenRun g_lastConstruct; // the one before, up to the token that ended it
int g_lastEnd = 0;        // and that token
TokenRun g_failed;        // the construct an error cut, to its end
int g_failedDepth = 0;
bool g_failing = false;

// The text of a delimiter, which the scanner leaves unset, and its length;
// 0 for any other token.
static const char *delimiterText(int token, size_t &length)
{
    switch (token)
    {
#define VHDL_DELIMITER_TEXT(word, name, number)                                                                \
    case number:                                                                                               \
        length = sizeof(word) - 1;                                                                             \
        return word;
        VHDL_DELIMITERS(VHDL_DELIMITER_TEXT)
#undef VHDL_DELIMITER_TEXT
        default:
            return 0;
    }
}

static bool startsDeclaration(int token)
{
    switch (token)
    {
        case t_PORT:
        case t_GENERIC:
        case t_SIGNAL:
        case t_CONSTANT:
        case t_SHARED:
        case t_VARIABLE:
        case t_TYPE:
        case t_SUBTYPE:
        case t_FILE:
        case t_ALIAS:
        case t_ATTRIBUTE:
        case t_COMPONENT:
        case t_FUNCTION:
        case t_PROCEDURE:
        case t_IMPURE:
        case t_PURE:
            return true;
        default:
            return false;
    }
}

// The names before the ":" at `colon`: the identifiers joined by commas
// nearest to it, past a stray token between them and the colon.
static QCString namesBefore(const TokenRun &t, size_t begin, size_t colon, int &line)
{
    size_t i = colon;
    while (i > begin && t[i - 1].token != t_LETTER && t[i - 1].token != t_Comma) i--;
    QCString names;
    while (i > begin && t[i - 1].token == t_LETTER)
    {
        names = names.isEmpty() ? t.text(i - 1) : t.text(i - 1) + "," + names;
        line = t[i - 1].line;
        if (i - 1 == begin || t[i - 2].token != t_Comma) break;
        i -= 2;
    }
    return names;
}

static QCString textOf(const TokenRun &t, size_t from, size_t to)
{
    QCString text;
    for (size_t i = from; i < to; i++) text += (text.isEmpty() ? "" : " ") + t.text(i);
    return text;
}

static size_t findToken(const TokenRun &t, size_t from, int token)
{
    for (size_t i = from; i < t.size(); i++)
        if (t[i].token == token) return i;
    return t.size();
}

static uint64_t declarationKind(int token)
{
    switch (token)
    {
        case t_SIGNAL:
            return VhdlDocGen::SIGNAL;
        case t_CONSTANT:
            return VhdlDocGen::CONSTANT;
        case t_SHARED:
            return VhdlDocGen::SHARED_VARIABLE;
        case t_TYPE:
            return VhdlDocGen::TYPE;
        case t_SUBTYPE:
            return VhdlDocGen::SUBTYPE;
        case t_FILE:
            return VhdlDocGen::VHDL_FILE;
        case t_ALIAS:
            return VhdlDocGen::ALIAS;
        default:
            return 0;
    }
}

// The selected names of a use clause, past stray tokens.
static QCString useNames(const TokenRun &t)
{
    QCString names;
    for (size_t i = 1; i < t.size(); i++)
    {
        int k = t[i].token;
        if (k == t_LETTER || k == t_ALL || (!names.isEmpty() && (k == t_Dot || k == t_Comma))) names += t.text(i);
    }
    return names;
}

// A labelled statement with a map is an instance: its label and the unit
// it instantiates, past the keyword that names the unit's kind.
static bool readInstance(const TokenRun &t)
{
    if (t.size() < 4 || t[0].token != t_LETTER || t[1].token != t_Colon || findToken(t, 2, t_MAP) == t.size())
        return false;
    size_t i = 2;
    QCString keyword;
    if (t[i].token == t_ENTITY || t[i].token == t_COMPONENT || t[i].token == t_CONFIGURATION) keyword = t.text(i++).lower();
    QCString unit;
    for (; i < t.size() && (t[i].token == t_LETTER || (t[i].token == t_Dot && !unit.isEmpty())); i++) unit += t.text(i);
    if (unit.isEmpty()) return false;
    addCompInst(t.text(0).lower(), unit.lower(), keyword.isEmpty() ? 0 : keyword.data(), t[0].line);
    return true;
}

static QCString modeWord(int token)
{
    switch (token)
    {
        case t_IN: return "in";
        case t_OUT: return "out";
        case t_INOUT: return "inout";
        case t_BUFFER: return "buffer";
        case t_LINKAGE: return "link";
        default: return QCString();
    }
}

static bool declaresPorts(const Entry *unit)
{
    QListIterator<Entry> it(*unit->children());
    for (const Entry *e; (e = it.current()); ++it)
        if (e->spec == VhdlDocGen::PORT) return true;
    return false;
}

static void readFailed(const TokenRun &t)
{
    if (t.empty() || g_bodyDepth > 0 || getVhdlCont()->fileName.isEmpty()) return;
    VhdlGrammarState &s = st();
    if (t[0].token == t_USE)
    {
        recordUse(useNames(t));
        return;
    }
    if (readInstance(t)) return;
    uint64_t kind = declarationKind(t[0].token);
    int line = t[0].line;
    if (kind == VhdlDocGen::TYPE || kind == VhdlDocGen::SUBTYPE || kind == VhdlDocGen::ALIAS)
    {
        size_t name = findToken(t, 1, t_LETTER);
        if (name == t.size() || findToken(t, 1, t_IS) < name) return;
        // a protected type is filed when its first line is read
        if (findToken(t, name, t_PROTECTED) != t.size()) return;
        vhdlFileAside(t.text(name), t[name].line, kind, "", "");
        return;
    }
    if (kind == VhdlDocGen::SHARED_VARIABLE && (t.size() < 2 || t[1].token != t_VARIABLE)) return;
    size_t colon = findToken(t, 0, t_Colon);
    if (colon == t.size()) return;
    size_t typeStart = colon + 1;
    QCString mode = typeStart < t.size() ? modeWord(t[typeStart].token) : QCString();
    uint64_t elementKind = 0;
    if (kind == 0 && s.parse_sec != 2)
    {
        if (s.currP == VhdlDocGen::PORT || s.currP == VhdlDocGen::GENERIC)
            elementKind = (uint64_t)s.currP;
        else if (s.lastEntity && !s.lastCompound && !mode.isEmpty())
            elementKind = VhdlDocGen::PORT; // a port after its list was closed too early
        else if (s.lastEntity && !s.lastCompound && !declaresPorts(s.lastEntity))
            elementKind = VhdlDocGen::GENERIC; // an element without a mode before the ports: its "generic (" is lost
    }
    if (kind == 0 && elementKind == 0) return;
    QCString names = namesBefore(t, kind == 0 ? 0 : 1, colon, line);
    if (names.isEmpty()) return;
    if (elementKind == 0) mode.resize(0);
    if (!mode.isEmpty()) typeStart++;
    while (typeStart < t.size() && t[typeStart].token != t_LETTER) typeStart++;
    size_t typeEnd = findToken(t, typeStart, t_VarAsgn);
    while (typeEnd > typeStart && t[typeEnd - 1].token == t_RightParen) typeEnd--;
    // nothing but the name is known: no declaration to keep
    if (typeEnd == typeStart) return;
    QCString type = textOf(t, typeStart, typeEnd);
    if (elementKind != 0)
        vhdlFileAside(names, line, elementKind, type, mode);
    else
        vhdlFileAside(names, line, kind, "", type);
}

// Where a construct ends for the tokens that follow it; a generate's head
// ends before the statements it holds.
static bool endsConstruct(int token, int depth)
{
    return token == 0 || token == t_Semicolon || token == t_BEGIN || token == t_END || token == t_GENERATE ||
           (token == t_RightParen && depth == 0);
}

static void push(TokenRun &t, const ReadToken &r)
{
    if (t.size() < k_maxConstructTokens) t.add(r.token, r.text, r.length, r.line);
}

static bool isTypeLike() { return !g_construct.empty() && declarationKind(g_construct[0].token) != 0; }

// The construct being read begins a declaration or a unit ("signal (s :",
// "entity (e is"): a name and a ":" in it are its own, no label.
static bool inDeclarationHead()
{
    if (g_construct.empty()) return false;
    int first = g_construct[0].token;
    return startsDeclaration(first) || first == t_ENTITY || first == t_ARCHITECTURE || first == t_PACKAGE ||
           first == t_CONFIGURATION;
}

static void noteConstruct(const ReadToken &r, int prev)
{
    if (g_failing)
    {
        bool process = r.token == t_PROCESS || r.token == t_POSTPONED;
        if (process && g_failed.size() >= 2 && g_failed[0].token == t_LETTER && g_failed[1].token == t_Colon)
            g_resumeLabel = g_failed.text(0);
        if (endsConstruct(r.token, g_failedDepth) || (startsDeclaration(r.token) && !g_failed.empty()) || process)
        {
            g_failing = false;
            readFailed(g_failed);
            g_failed.clear();
            // what the parser goes on with begins here
            if (startsDeclaration(r.token)) g_construct.clear();
        }
        else
        {
            if (r.token == t_LeftParen) g_failedDepth++;
            if (r.token == t_RightParen) g_failedDepth--;
            push(g_failed, r);
        }
    }
    if (endsConstruct(r.token, g_constructDepth) || (r.token == t_IS && !isTypeLike()) ||
        (r.token == t_LeftParen && (prev == t_PORT || prev == t_GENERIC)))
    {
        g_lastConstruct.swap(g_construct);
        g_lastEnd = r.token;
        g_construct.clear();
        g_constructDepth = 0;
        return;
    }
    if (r.token == t_LeftParen) g_constructDepth++;
    if (r.token == t_RightParen) g_constructDepth--;
    push(g_construct, r);
}

// A syntax error at the token just read: the construct it cut is read for
// its names once its end is seen.
static void constructFailed()
{
    int token = g_prevToken;
    if (g_failing) return;
    // a construct too long to be noted whole holds the error token too
    bool full = g_construct.size() >= k_maxConstructTokens;
    bool last = full || (!g_construct.empty() && g_construct.back().token == token);
    bool afterParen = last && g_construct.size() == 1 && g_lastEnd == t_RightParen;
    if ((!last && token == t_RightParen) || afterParen)
    {
        // a ")" that closed nothing, or a list too early: the construct
        // goes on after it
        g_failed = g_lastConstruct;
        g_failed.add(t_RightParen, ")", 1, getVhdlCont()->yyLineNr);
        if (afterParen) g_failed.addFrom(g_construct, g_construct.size() - 1);
        g_failedDepth = 0;
        g_failing = true;
        return;
    }
    TokenRun t = last ? g_construct : g_lastConstruct;
    if (last && !full) t.popBack();
    if (!last || startsDeclaration(token))
    {
        // the error token ended the construct, or begins the next one
        readFailed(t);
        return;
    }
    g_failed = g_construct;
    g_failedDepth = 0;
    for (size_t i = 0; i < g_failed.size(); i++)
    {
        if (g_failed[i].token == t_LeftParen) g_failedDepth++;
        if (g_failed[i].token == t_RightParen) g_failedDepth--;
    }
    g_failing = true;
}

static int readToken(parser::semantic_type *value)
{
    int token = nextToken();
    int prev = g_prevToken;
    g_tokenBeforePrev = g_prevToken;
    g_prevToken = token;
    vhdlNoteToken(token);
    const VhdlContainer *scanned = getVhdlCont();
    const QCString &text = scanned->qstr;
    size_t length = 0;
    const char *word = delimiterText(token, length);
    // A delimiter has no text of its own (the scanner leaves the last word's
    // there) and no rule reads one: only the other tokens' texts are copied.
    if (!word) value->qstr = text;
    ReadToken r{token, word ? word : text.data(), word ? length : text.length(), scanned->yyLineNr};
    g_prevTokenLine = r.line;
    noteConstruct(r, prev);
    return token;
}

// The open construct an "end" followed by `word` closes; -1 for none, the
// number of open constructs for what no open one is.
static int closedBy(int word)
{
    int target = -1;
    switch (word)
    {
        case t_PROCESS:
        case t_FUNCTION:
        case t_PROCEDURE:
            for (int i = (int)g_open.size() - 1; i >= 0 && target < 0; i--)
            {
                OpenKind k = g_open[(size_t)i].kind;
                if (k == (word == t_PROCESS ? OPEN_PROCESS : OPEN_SUBPROGRAM)) target = i;
            }
            return target < 0 ? (int)g_open.size() : target;
        case t_ARCHITECTURE:
        case t_ENTITY:
        case t_PACKAGE:
        case t_GENERATE:
        case t_BLOCK:
            return -1;
        default:
            return (int)g_open.size();
    }
}

// The word after an "end" where a statement is open, which its end must
// name: an identifier one slip from that word, or cut short, is that word
// ("end proces", "end pr").
static bool isSlipOrCut(const QCString &word, const char *keyword)
{
    return isOneSlipFrom(word, keyword) || (word.length() >= 2 && qstrncmp(keyword, word.data(), word.length()) == 0);
}

static int misspeltEndWord(int word)
{
    if (word != t_LETTER || g_open.empty()) return word;
    static const struct
    {
        OpenKind kind;
        const char *word;
        int token;
    } k_words[] = {{OPEN_IF, "if", t_IF}, {OPEN_LOOP, "loop", t_LOOP}, {OPEN_CASE, "case", t_CASE}, {OPEN_PROCESS, "process", t_PROCESS}};
    for (const auto &w : k_words)
    {
        if (w.kind != g_open.back().kind || !isSlipOrCut(getVhdlCont()->qstr.lower(), w.word)) continue;
        if (!getVhdlCont()->fileName.isEmpty())
            warn(getVhdlCont()->fileName, getVhdlCont()->yyLineNr, "'%s' is read as '%s'", getVhdlCont()->qstr.data(), w.word);
        return w.token;
    }
    return word;
}

// Called with the "end" just read: what the word after it closes and is still
// open inside it gets its own end first, so "end if ;" and the like are read
// before this "end".
static void closeOpenInside(int word)
{
    std::vector<int> tokens;
    appendClosings(tokens, closedBy(word), getVhdlCont()->yyLineNr);
    tokens.insert(tokens.end(), {t_END, word});
    // the "end" already read is the first of them
    tokens.erase(tokens.begin());
    queueTokens(tokens);
}

// Reads the rest of a parenthesised group whose "(" was read; -1 at its
// ")", or the token that no parentheses hold where the group ends early.
static int skipGroupTokens(parser::semantic_type *value)
{
    for (int depth = 1; depth > 0;)
    {
        int prev = g_prevToken;
        int token = readToken(value);
        // a stray "(" before a declaration
        bool declares = depth == 1 && prev == t_LeftParen && startsDeclaration(token);
        if (token == 0 || token == t_Semicolon || token == t_BEGIN || token == t_END || declares)
        {
            // the group stays open no longer than its construct
            g_parenDepth = g_parenDepth > depth ? g_parenDepth - depth : 0;
            return token;
        }
        if (token == t_LeftParen) depth++;
        if (token == t_RightParen) depth--;
    }
    return -1;
}

// The "(" read last stands right after the word that begins a unit, where
// the unit's name follows it.
static bool followsUnitWord()
{
    if (g_construct.size() < 2) return false;
    switch (g_construct[g_construct.size() - 2].token)
    {
        case t_ENTITY:
        case t_ARCHITECTURE:
        case t_PACKAGE:
        case t_CONFIGURATION:
        case t_BODY:
            return true;
        default:
            return false;
    }
}

int g_heldToken = -1; // read while a group was skipped, and the next token

void skipGroup()
{
    parser::semantic_type value;
    g_heldToken = skipGroupTokens(&value);
    g_lookaheadGroupSkipped = true;
}

// What begins the next declaration, or a component's statement part, ends
// the rest of a component's declaration; its ports and generics do not.
static bool endsComponentRest(int token)
{
    return token == 0 || token == t_BEGIN || (startsDeclaration(token) && token != t_PORT && token != t_GENERIC);
}

// Skips from `token` to the end of the component; the token after it. An
// "end" of something else ends the skipped text and is read.
static int skipComponentTokens(int token, parser::semantic_type *value)
{
    for (;; token = readToken(value))
    {
        if (endsComponentRest(token)) return token;
        if (token != t_END) continue;
        int word = readToken(value);
        if (word != t_COMPONENT)
        {
            queueTokens({word});
            return t_END;
        }
        do
            token = readToken(value);
        while (token != t_Semicolon && token != 0);
        return token == 0 ? 0 : readToken(value);
    }
}

// After a slip in a component's declaration the rest of it up to its "end
// component ;" is skipped whole: its ports are not filed, and read as
// declarations each of its lines would be reported. True where the token
// just read belongs to that rest; the token after it is read next.
bool skipComponentRest()
{
    if (g_prevToken == t_END || endsComponentRest(g_prevToken)) return false;
    parser::semantic_type value;
    // a group the error skipped held the token after it
    int token = g_heldToken >= 0 ? g_heldToken : readToken(&value);
    g_heldToken = skipComponentTokens(token, &value);
    return true;
}

static bool isOpen(OpenKind kind)
{
    for (const OpenConstruct &c : g_open)
        if (c.kind == kind) return true;
    return false;
}

// "end process", "end if" and the like where no such construct is open:
// a syntax error cost its beginning, and its end is skipped with it rather
// than read as the end of the unit.
static bool strayEnd(int word)
{
    if (g_bodyDepth > 0) return false;
    switch (word)
    {
        case t_PROCESS: return !isOpen(OPEN_PROCESS);
        case t_IF: return !isOpen(OPEN_IF);
        case t_LOOP: return !isOpen(OPEN_LOOP);
        case t_CASE: return !isOpen(OPEN_CASE);
        case t_FUNCTION:
        case t_PROCEDURE: return true;
        default: return false;
    }
}

// A "begin" in a package or package body outside any subprogram: the head of
// the subprogram it begins was skipped, and so is its body.
static bool bodyWithoutHead()
{
    const Entry *unit = st().lastCompound;
    if (g_bodyDepth > 0 || unit == 0 || getVhdlCont()->fileName.isEmpty()) return false;
    return unit->spec == VhdlDocGen::PACKAGE || unit->spec == VhdlDocGen::PACKAGE_BODY;
}

// Reads up to the ";" of the "end" that closes the body begun by the
// "begin" just read (the ends of its statements name their statement);
// the token after it, 0 at the end of the text.
static int skipHeadlessBody(parser::semantic_type *value)
{
    for (;;)
    {
        int token = readToken(value);
        if (token == 0) return 0;
        if (token != t_END) continue;
        int word = readToken(value);
        if (word == 0) return 0;
        if (word == t_IF || word == t_LOOP || word == t_CASE) continue;
        while (word != t_Semicolon && word != 0) word = readToken(value);
        return word == 0 ? 0 : 1;
    }
}

int yylex(parser::semantic_type *value)
{
    g_lookaheadGroupSkipped = false;
    for (;;)
    {
        int token = g_heldToken;
        g_heldToken = -1;
        if (token >= 0)
            value->qstr = getVhdlCont()->qstr;
        else
            token = readToken(value);
        if (g_discarding)
        {
            g_discarding = false;
            while (token == t_LeftParen)
            {
                int stop = skipGroupTokens(value);
                token = stop >= 0 ? stop : readToken(value);
            }
        }
        if (token == t_BEGIN && bodyWithoutHead())
        {
            if (skipHeadlessBody(value) == 0) return 0;
            continue;
        }
        if (token != t_END || !g_closingTokens.empty()) return token;
        int word = misspeltEndWord(nextToken());
        if (!strayEnd(word) || getVhdlCont()->fileName.isEmpty())
        {
            if (g_open.empty())
                g_closingTokens.push_back(word);
            else
                closeOpenInside(word);
            return token;
        }
        g_closingTokens.push_back(word);
        int t;
        do
            t = readToken(value);
        while (t != t_Semicolon && t != 0);
        if (t == 0) return 0;
    }
}

void parser::error(const std::string &)
{
    // The grammar recovers at a few fixed points; what it skips to reach
    // one is not documented, and the user is told where that began.
    // A body read again for its flow chart was reported with its file.
    if (getVhdlCont()->fileName.isEmpty()) return;
    constructFailed();
    int line = getVhdlCont()->yyLineNr;
    // An unexpected "(" opens a group that is skipped whole: its ")" ends
    // no list around it.
    if (g_prevToken == t_LeftParen && !followsUnitWord()) skipGroup();
    warn(getVhdlCont()->fileName, line, "syntax error; the text from here to the end of the construct is not documented");
}
} // namespace vhdlScanYY

void vhdlParse()
{
    g_depthExceeded = false;
    g_bodyDepth = 0;
    g_bodies.clear();
    g_outerKind = 0;
    g_outerBody = 0;
    g_label.resize(0);
    g_seqLabel.resize(0);
    g_parenDepth = 0;
    g_closedParen = false;
    g_inStatements = false;
    g_unitLine = 0;
    g_archName.resize(0);
    g_lastEntityName.resize(0);
    g_discarding = false;
    g_prevToken = 0;
    g_tokenBeforePrev = 0;
    g_closingTokens.clear();
    vhdlScanYY::g_heldToken = -1;
    vhdlScanYY::g_sinceEnd = -1;
    vhdlScanYY::g_heldUnitWord = -1;
    vhdlScanYY::g_recordOpen = false;
    vhdlScanYY::g_recordEnding = false;
    g_open.clear();
    vhdlScanYY::g_construct.clear();
    vhdlScanYY::g_lastConstruct.clear();
    vhdlScanYY::g_lastEnd = 0;
    vhdlScanYY::g_constructDepth = 0;
    vhdlScanYY::g_failed.clear();
    vhdlScanYY::g_failing = false;
    vhdlScanYY::parser parser;
    parser.parse();
    if (g_depthExceeded)
    {
        warn(getVhdlCont()->fileName, getVhdlCont()->yyLineNr,
             "constructs nested too deeply; the rest of the file is not read");
    }
}

int vhdlOpenParentheses() { return g_parenDepth; }

int vhdlGrammarTokenMismatches()
{
    int mismatches = 0;
#define VHDL_CHECK_LITERAL(name, number) mismatches += vhdlScanYY::parser::token::name != number;
#define VHDL_CHECK_WORD(word, name, number) mismatches += vhdlScanYY::parser::token::name != number;
    VHDL_LITERAL_TOKENS(VHDL_CHECK_LITERAL)
    VHDL_RESERVED_WORDS(VHDL_CHECK_WORD)
    VHDL_DELIMITERS(VHDL_CHECK_WORD)
#undef VHDL_CHECK_LITERAL
#undef VHDL_CHECK_WORD
    return mismatches;
}
