// The documentation tree: the node classes that a parsed documentation text
// is made of, and the validating parser that builds them.
#ifndef DOC_DOCPARSER_H
#define DOC_DOCPARSER_H

#include <vector>

#include "qcstring.h"
#include "qlist.h"

#include "doc/docvisitor.h"
#include "doc/htmlattrib.h"
#include "model/docblockplace.h"

// Builds the vocabulary of a documentation tree: the parse functions return a root, and below it
// sit leaves, which a visitor sees once, and composites, which it enters and leaves around their
// children. Control passes from a node's accept() to the visitor overload for its concrete class,
// and composites then pass the visitor on to their children in order. Ownership runs downwards
// through auto-deleting lists and a few owned pointers, while the parent pointer only looks
// upwards. Many nodes are built in two steps: the constructor stores what the command gave, and a
// later parse() fills in children and remaining fields, so such a node is not ready for a visitor
// in between.
class Definition;
class MemberDef;
class MemberGroup;
class DocNode;

//! Parses a documentation text into a new tree, owned by the caller.
//! `places` are where the blocks of a joined text were written, when the
//! text is not the detailed text of `md` or `ctx` (which know their own).
DocRoot *validatingParseDoc(const char *fileName, int startLine, Definition *ctx, MemberDef *md, const char *input,
                            bool indexWords, bool isExample, const char *exampleName = 0, bool singleLine = FALSE,
                            bool linkFromIndex = FALSE, const std::vector<DocBlockPlace> *places = 0);

//! Parses a plain text (a title, a heading) into a new tree, owned by the
//! caller. A null input gives an empty text.
DocText *validatingParseText(const char *input);

//! Saves the parser state (the parameter bookkeeping only with
//! `saveParamInfo`) and the tokenizer's, for a text parsed inside another.
void docParserPushContext(bool saveParamInfo = TRUE);
//! Restores what the matching push saved; with `keepParamInfo` the
//! parameters found by the nested parse stay recorded.
void docParserPopContext(bool keepParamInfo = FALSE);

//! Parses `doc` into paragraphs appended to `children` of `parent`; the
//! caller has pushed the context. Returns a parse result.
int internalValidatingParseDoc(DocNode *parent, QList<DocNode> &children, const QCString &doc);

//! Test seam: whether the text being parsed has met a \return (or an XML
//! <returns>); the parameter bookkeeping that push and pop carry.
bool docParserHasReturnCommand();

//! Whether `doc` is a text of plain words, which the parser reads into
//! words and blanks alone; `text` is then its plain text, as the tooltip
//! of a definition shows it. Test seam of that shortcut.
bool plainWordsText(const QCString &doc, QCString &text);

//! The name of a section level in warnings; levels past "paragraph"
//! (nested sub-pages push sections to level 5) are named "paragraph" too.
const char *sectionLevelToName(int level);

//! Connects the parser to the lower layers that reach it through hooks
//! (the definitions' section finder and tooltip text). Called
//! once by the driver before the building passes.
void installDocParser();
//! Disconnects the parser and frees its tables at the end of the run.
void cleanUpDocParser();
//! In a forked worker: the words resolved so far stay with the parent, and
//! the worker remembers its own from none.
void leaveInheritedWords();

//---------------------------------------------------------------------------

//! The base of every node of the tree.
class DocNode
{
public:
  // The values are written out, so a new kind can be added without shifting the others. A kind
  // does not always identify one class: Kind_Ref is returned by both DocRef and DocCite, so a cast
  // based on kind() alone is not enough there.
  enum Kind {
    Kind_Root = 0,
    Kind_Word = 1,
    Kind_WhiteSpace = 2,
    Kind_Para = 3,
    Kind_AutoList = 4,
    Kind_AutoListItem = 5,
    Kind_Symbol = 6,
    Kind_URL = 7,
    Kind_StyleChange = 8,
    Kind_SimpleSect = 9,
    Kind_Title = 10,
    Kind_SimpleList = 11,
    Kind_SimpleListItem = 12,
    Kind_Section = 13,
    Kind_Verbatim = 14,
    Kind_XRefItem = 15,
    Kind_HtmlList = 16,
    Kind_HtmlListItem = 17,
    Kind_HtmlDescList = 18,
    Kind_HtmlDescData = 19,
    Kind_HtmlDescTitle = 20,
    Kind_HtmlTable = 21,
    Kind_HtmlRow = 22,
    Kind_HtmlCell = 23,
    Kind_HtmlCaption = 24,
    Kind_LineBreak = 25,
    Kind_HorRuler = 26,
    Kind_Anchor = 27,
    Kind_IndexEntry = 28,
    Kind_Internal = 29,
    Kind_HRef = 30,
    Kind_Include = 31,
    Kind_IncOperator = 32,
    Kind_HtmlHeader = 33,
    Kind_Image = 34,
    Kind_DotFile = 35,
    Kind_Link = 36,
    Kind_Ref = 37,
    Kind_Formula = 38,
    Kind_SecRefItem = 39,
    Kind_SecRefList = 40,
    Kind_SimpleSectSep = 41,
    Kind_LinkedWord = 42,
    Kind_ParamSect = 43,
    Kind_ParamList = 44,
    Kind_InternalRef = 45,
    Kind_Copy = 46,
    Kind_Text = 47,
    Kind_MscFile = 48,
    Kind_HtmlBlockQuote = 49,
    Kind_VhdlFlow = 50
  };

  // Takes no parent, so a derived class has to set m_parent in its own constructor body. A node
  // that does not, such as DocRoot or DocText, keeps a null parent and ends a walk up the tree.
  DocNode() : m_parent(0), m_insidePre(FALSE) {}
  // Virtual because the child lists delete their nodes through DocNode pointers; without it the
  // strings, lists and child nodes of the derived classes would not be released.
  virtual ~DocNode() {}
  virtual Kind kind() const = 0;
  // First half of a double dispatch: the virtual call finds the concrete class, and the override
  // there picks the visitor overload by the static type of its own this pointer.
  virtual void accept(DocVisitor *v) = 0;

  DocNode *parent() const { return m_parent; }
  // Changes only the upward pointer. It neither removes the node from the old parent's child list
  // nor adds it to the new one, so moving a node takes both steps, and the old list must give it
  // up without deleting it.
  void setParent(DocNode *parent) { m_parent = parent; }
  bool isPreformatted() const { return m_insidePre; }
  // The flag is stored per node and starts as FALSE. It is not looked up through the parent, so it
  // has to be set on each node that stands in preformatted text.
  void setInsidePreformatted(bool p) { m_insidePre = p; }

protected:
  DocNode *m_parent; // not owned

private:
  bool m_insidePre;

  // Copying is closed off. Nodes hold owning raw pointers and auto-deleting lists, so a memberwise
  // copy would have two nodes deleting the same children.
  DocNode(const DocNode &);
  DocNode &operator=(const DocNode &);
};

//! The children of a composite node and the walk over them.
template <class T>
class CompAccept
{
public:
  // Qt's pointer lists do not own their items by default; switching auto-delete on makes this list
  // the owner. A node put in it must come from new, must sit in no other owning list, and is
  // deleted when it is removed or when the composite dies.
  CompAccept() { m_children.setAutoDelete(TRUE); }
  virtual ~CompAccept() {}
  // The object is passed in because this template is not itself a DocNode, and its own this
  // pointer would not select the visitor overload for T. The derived classes therefore call it
  // with their own this.
  void accept(T *obj, DocVisitor *v)
  {
    // Called before the children, and visitPost after them, even when the list is empty. A
    // paragraph holding a word, a blank and a word gives visitPre, three visit calls and
    // visitPost, so a visitor can open something in the first and rely on the last to close it.
    v->visitPre(obj);
    QListIterator<DocNode> cli(m_children);
    // current() returns null once the iterator has moved past the last child, which ends the loop.
    // Each call is virtual, so a child that is itself a composite is walked completely, down to
    // its leaves, before the next sibling starts.
    for (DocNode *n; (n = cli.current()); ++cli) n->accept(v);
    v->visitPost(obj);
  }
  const QList<DocNode> &children() const { return m_children; }
  // Appending here hands the node over to this list but leaves its parent pointer alone; the
  // appended node must have been constructed with this composite as parent, or given it through
  // setParent().
  QList<DocNode> &children() { return m_children; }

protected:
  // When a composite is destroyed its DocNode base goes first, as the later base, and this list
  // after it. Child destructors therefore must not reach back through parent().
  QList<DocNode> m_children;
};

//---------------------------------------------------------------------------
// Leaves

class DocWord : public DocNode
{
public:
  DocWord(DocNode *parent, const QCString &word);
  QCString word() const { return m_word; }
  Kind kind() const override { return Kind_Word; }
  // This line looks the same in the leaf classes but cannot move to the base: there the type of
  // this would be DocNode, and the overload for the concrete leaf would no longer be chosen.
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_word;
};

// A word that has already been resolved to a link target. The visitor gets both the text to show
// and the pieces of the target from this one leaf, with no child nodes involved.
class DocLinkedWord : public DocNode
{
public:
  DocLinkedWord(DocNode *parent, const QCString &word, const QCString &ref, const QCString &file,
                const QCString &anchor, const QCString &tooltip);
  QCString word() const { return m_word; }
  QCString ref() const { return m_ref; }
  QCString file() const { return m_file; }
  // Not among the constructor's arguments, unlike the other strings here. The class has no parse()
  // and no setter, so the value is settled by the time the constructor returns.
  QCString relPath() const { return m_relPath; }
  QCString anchor() const { return m_anchor; }
  QCString tooltip() const { return m_tooltip; }
  Kind kind() const override { return Kind_LinkedWord; }
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_word;
  QCString m_ref;
  QCString m_file;
  QCString m_relPath;
  QCString m_anchor;
  QCString m_tooltip;
};

class DocURL : public DocNode
{
public:
  // The parent is assigned in the body because C++ lets a constructor's initializer list name only
  // the class's own members and direct bases, not an inherited member such as m_parent. The other
  // nodes follow the same pattern.
  DocURL(DocNode *parent, const QCString &url, bool isEmail) : m_url(url), m_isEmail(isEmail) { m_parent = parent; }
  QCString url() const { return m_url; }
  bool isEmail() const { return m_isEmail; }
  Kind kind() const override { return Kind_URL; }
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_url;
  bool m_isEmail;
};

class DocLineBreak : public DocNode
{
public:
  explicit DocLineBreak(DocNode *parent) { m_parent = parent; }
  Kind kind() const override { return Kind_LineBreak; }
  void accept(DocVisitor *v) override { v->visit(this); }
};

class DocHorRuler : public DocNode
{
public:
  explicit DocHorRuler(DocNode *parent) { m_parent = parent; }
  Kind kind() const override { return Kind_HorRuler; }
  void accept(DocVisitor *v) override { v->visit(this); }
};

// Marks a place that links can point to. File and anchor are fixed at construction, since the
// class offers no later step that could change them.
class DocAnchor : public DocNode
{
public:
  DocAnchor(DocNode *parent, const QCString &id, bool newAnchor);
  QCString anchor() const { return m_anchor; }
  QCString file() const { return m_file; }
  Kind kind() const override { return Kind_Anchor; }
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_anchor;
  QCString m_file;
};

// A leaf, although it shares its kind with the composite DocRef: it has no children, and its
// visible text comes from text(). Visitors tell the two apart by the overload that is called, not
// by kind().
class DocCite : public DocNode
{
public:
  DocCite(DocNode *parent, const QCString &target, const QCString &context);
  QCString file() const { return m_file; }
  QCString relPath() const { return m_relPath; }
  QCString ref() const { return m_ref; }
  QCString anchor() const { return m_anchor; }
  QCString text() const { return m_text; }
  // Citations have no kind of their own.
  Kind kind() const override { return Kind_Ref; }
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_file;
  QCString m_relPath;
  QCString m_ref;
  QCString m_anchor;
  QCString m_text;
};

// A switch in a flat run of nodes, not a container. The text it affects follows as siblings, and a
// second node of the same style with enable() false ends it, so a visitor that needs nesting has
// to keep track of the open styles itself.
class DocStyleChange : public DocNode
{
public:
  enum Style {
    Bold = 0,
    Italic = 1,
    Code = 2,
    Center = 3,
    Small = 4,
    Subscript = 5,
    Superscript = 6,
    Preformatted = 7,
    Span = 8,
    Div = 9
  };
  DocStyleChange(DocNode *parent, uint position, Style s, bool enable, const HtmlAttribList *attribs = 0)
      : m_position(position), m_style(s), m_enable(enable)
  {
    m_parent = parent;
    // A null pointer means no attributes and leaves the list empty. Otherwise the list is assigned
    // into the node, which does not keep the pointer, so the caller's list may be temporary.
    if (attribs) m_attribs = *attribs;
  }
  Kind kind() const override { return Kind_StyleChange; }
  Style style() const { return m_style; }
  const char *styleString() const;
  bool enable() const { return m_enable; }
  uint position() const { return m_position; }
  void accept(DocVisitor *v) override { v->visit(this); }
  const HtmlAttribList &attribs() const { return m_attribs; }

private:
  uint m_position;
  Style m_style;
  bool m_enable;
  HtmlAttribList m_attribs;
};

// A special character kept as a symbolic value, so that each visitor can write it in the form its
// own output format needs.
class DocSymbol : public DocNode
{
public:
  // Numbered from 0 in order, so an entry inserted in the middle shifts those after it, and tables
  // indexed by these values must move with them. Some names differ only in case and mean different
  // characters: Aelig and AElig, GrkGamma and Grkgamma.
  enum SymType {
    Unknown = 0,
    BSlash,
    At,
    Less,
    Greater,
    Amp,
    Dollar,
    Hash,
    DoubleColon,
    Percent,
    Copy,
    Tm,
    Reg,
    Apos,
    Quot,
    Uml,
    Acute,
    Grave,
    Circ,
    Tilde,
    Szlig,
    Cedil,
    Ring,
    Nbsp,
    Slash,
    Lsquo,
    Rsquo,
    Ldquo,
    Rdquo,
    Ndash,
    Mdash,
    Aelig,
    AElig,
    GrkGamma,
    GrkDelta,
    GrkTheta,
    GrkLambda,
    GrkXi,
    GrkPi,
    GrkSigma,
    GrkUpsilon,
    GrkPhi,
    GrkPsi,
    GrkOmega,
    Grkalpha,
    Grkbeta,
    Grkgamma,
    Grkdelta,
    Grkepsilon,
    Grkzeta,
    Grketa,
    Grktheta,
    Grkiota,
    Grkkappa,
    Grklambda,
    Grkmu,
    Grknu,
    Grkxi,
    Grkpi,
    Grkrho,
    Grksigma,
    Grktau,
    Grkupsilon,
    Grkphi,
    Grkchi,
    Grkpsi,
    Grkomega,
    Grkvarsigma,
    Section,
    Degree,
    Prime,
    DoublePrime,
    Infinity,
    EmptySet,
    PlusMinus,
    Times,
    Minus,
    CenterDot,
    Partial,
    Nabla,
    SquareRoot,
    Perpendicular,
    Sum,
    Integral,
    Product,
    Similar,
    Approx,
    NotEqual,
    Equivalent,
    Proportional,
    LessEqual,
    GreaterEqual,
    LeftArrow,
    RightArrow,
    SetIn,
    SetNotIn,
    LeftCeil,
    RightCeil,
    LeftFloor,
    RightFloor,
    Pipe
  };
  // The letter matters for the accent kinds, where the symbol names only the accent: an entity
  // such as "&eacute;" is Acute with the letter e. The default '\0' stands for no letter.
  DocSymbol(DocNode *parent, SymType s, char letter = '\0') : m_symbol(s), m_letter(letter) { m_parent = parent; }
  SymType symbol() const { return m_symbol; }
  char letter() const { return m_letter; }
  Kind kind() const override { return Kind_Symbol; }
  void accept(DocVisitor *v) override { v->visit(this); }
  //! The kind of an entity ("&copy;"); `letter` receives the base letter
  //! of an accented one.
  static SymType decodeSymbol(const QCString &symName, char *letter);

private:
  SymType m_symbol;
  char m_letter;
};

// Blanks are nodes of their own and keep their characters, so a visitor can reproduce them exactly
// where isPreformatted() is true and reduce them elsewhere.
class DocWhiteSpace : public DocNode
{
public:
  DocWhiteSpace(DocNode *parent, const QCString &chars) : m_chars(chars) { m_parent = parent; }
  Kind kind() const override { return Kind_WhiteSpace; }
  QCString chars() const { return m_chars; }
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_chars;
};

// A block whose text is carried as one string and not parsed into child nodes. One class covers
// code, raw output for a single format and inline diagrams, so a visitor has to look at type()
// before it writes anything.
class DocVerbatim : public DocNode
{
public:
  enum Type {
    Code = 0,
    HtmlOnly = 1,
    ManOnly = 2,
    LatexOnly = 3,
    RtfOnly = 4,
    XmlOnly = 5,
    Verbatim = 6,
    Dot = 7,
    Msc = 8,
    DocbookOnly = 9
  };
  // Everything is supplied here, as there is no parse() step. Only relPath has no argument of its
  // own; an omitted language gives an empty string.
  DocVerbatim(DocNode *parent, const QCString &context, const QCString &text, Type t, bool isExample,
              const QCString &exampleFile, const QCString &lang = QCString());
  Kind kind() const override { return Kind_Verbatim; }
  Type type() const { return m_type; }
  QCString text() const { return m_text; }
  QCString context() const { return m_context; }
  void accept(DocVisitor *v) override { v->visit(this); }
  bool isExample() const { return m_isExample; }
  QCString exampleFile() const { return m_exampleFile; }
  QCString relPath() const { return m_relPath; }
  QCString language() const { return m_lang; }

private:
  QCString m_context;
  QCString m_text;
  Type m_type;
  bool m_isExample;
  QCString m_exampleFile;
  QCString m_relPath;
  QCString m_lang;
};

// A request to include a file. The constructor records only what was asked for; text() is empty
// until parse() has run, since no setter exists for it.
class DocInclude : public DocNode
{
public:
  enum Type { Include = 0, DontInclude = 1, VerbInclude = 2, HtmlInclude = 3, IncWithLines = 4, Snippet = 5 };
  DocInclude(DocNode *parent, const QCString &file, const QCString context, Type t, bool isExample,
             const QCString exampleFile, const QCString blockId)
      : m_file(file), m_context(context), m_type(t), m_isExample(isExample), m_exampleFile(exampleFile),
        m_blockId(blockId)
  {
    m_parent = parent;
  }
  Kind kind() const override { return Kind_Include; }
  QCString file() const { return m_file; }
  // The result includes the dot and starts at the last one: for "main.cpp" the length is 8 and the
  // dot is at 4, so the last 4 characters give ".cpp", and "a.tar.gz" gives ".gz". A name without
  // a dot gives a null string.
  QCString extension() const
  {
    int i = m_file.findRev('.');
    // findRev() returns -1 when nothing is found, so this has to be tested before the cast to
    // unsigned, which would turn -1 into a huge number.
    return i != -1 ? m_file.right(m_file.length() - (uint)i) : QCString();
  }
  Type type() const { return m_type; }
  QCString text() const { return m_text; }
  QCString context() const { return m_context; }
  QCString blockId() const { return m_blockId; }
  bool isExample() const { return m_isExample; }
  QCString exampleFile() const { return m_exampleFile; }
  void accept(DocVisitor *v) override { v->visit(this); }
  void parse();

private:
  QCString m_file;
  QCString m_context;
  QCString m_text;
  Type m_type;
  bool m_isExample;
  QCString m_exampleFile;
  QCString m_blockId;
};

// One step through an included file, such as showing or skipping lines up to a pattern.
// Consecutive steps are separate nodes, and the first and last marks let a visitor treat a run of
// them as one block.
class DocIncOperator : public DocNode
{
public:
  enum Type { Line = 0, SkipLine = 1, Skip = 2, Until = 3 };
  DocIncOperator(DocNode *parent, Type t, const QCString &pat, const QCString &context, bool isExample,
                 const QCString &exampleFile)
      : m_type(t), m_pattern(pat), m_context(context), m_isFirst(FALSE), m_isLast(FALSE), m_isExample(isExample),
        m_exampleFile(exampleFile)
  {
    m_parent = parent;
  }
  Kind kind() const override { return Kind_IncOperator; }
  Type type() const { return m_type; }
  QCString text() const { return m_text; }
  QCString pattern() const { return m_pattern; }
  QCString context() const { return m_context; }
  void accept(DocVisitor *v) override { v->visit(this); }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  // Called with no argument it sets the mark; with FALSE it takes it back, which is needed when a
  // further step turns up after one that was already marked as last.
  void markFirst(bool v = TRUE) { m_isFirst = v; }
  void markLast(bool v = TRUE) { m_isLast = v; }
  bool isExample() const { return m_isExample; }
  QCString exampleFile() const { return m_exampleFile; }
  void parse();

private:
  Type m_type;
  QCString m_text;
  QCString m_pattern;
  QCString m_context;
  bool m_isFirst;
  bool m_isLast;
  bool m_isExample;
  QCString m_exampleFile;
};

class DocFormula : public DocNode
{
public:
  DocFormula(DocNode *parent, int id);
  Kind kind() const override { return Kind_Formula; }
  QCString name() const { return m_name; }
  QCString text() const { return m_text; }
  QCString relPath() const { return m_relPath; }
  int id() const { return m_id; }
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_name;
  QCString m_text;
  QCString m_relPath;
  int m_id;
};

// An entry for the index. It is built with its scope and member, but entry() stays empty until
// parse() has read the text.
class DocIndexEntry : public DocNode
{
public:
  DocIndexEntry(DocNode *parent, Definition *scope, MemberDef *md) : m_scope(scope), m_member(md) { m_parent = parent; }
  Kind kind() const override { return Kind_IndexEntry; }
  int parse();
  Definition *scope() const { return m_scope; }
  MemberDef *member() const { return m_member; }
  QCString entry() const { return m_entry; }
  void accept(DocVisitor *v) override { v->visit(this); }

private:
  QCString m_entry;
  // Scope and member are plain pointers into the program's definitions, never deleted here. They
  // must stay alive for as long as the tree is visited.
  Definition *m_scope; // not owned
  MemberDef *m_member; // not owned
};

class DocSimpleSectSep : public DocNode
{
public:
  explicit DocSimpleSectSep(DocNode *parent) { m_parent = parent; }
  Kind kind() const override { return Kind_SimpleSectSep; }
  void accept(DocVisitor *v) override { v->visit(this); }
};

//! A copy command's target; it never enters the tree, its parse appends
//! the copied nodes.
class DocCopy : public DocNode
{
public:
  DocCopy(DocNode *parent, const QCString &link, bool copyBrief, bool copyDetails)
      : m_link(link), m_copyBrief(copyBrief), m_copyDetails(copyDetails)
  {
    m_parent = parent;
  }
  QCString link() const { return m_link; }
  bool copyBrief() const { return m_copyBrief; }
  bool copyDetails() const { return m_copyDetails; }
  // Has to exist because the base declares it pure virtual. It does nothing, so even if such a
  // node were walked, a visitor would receive no call for it.
  void accept(DocVisitor *) override {}
  Kind kind() const override { return Kind_Copy; }
  // Writes into the list it is given and not into one of its own, as this class is not a
  // composite. The receiving list becomes the owner of what is appended.
  void parse(QList<DocNode> &children);

private:
  QCString m_link;
  bool m_copyBrief;
  bool m_copyDetails;
};

//---------------------------------------------------------------------------
// Composites

class DocPara;
class DocTitle;
class DocHtmlCaption;

// The top of a full documentation text. CompAccept supplies the children and DocNode the place in
// the tree; both bases have an accept(), which is why each composite declares its own.
class DocRoot : public CompAccept<DocRoot>, public DocNode
{
public:
  // No parent is passed, so parent() stays null here. Code that climbs from a node to its
  // surroundings has to test for that before it goes on.
  DocRoot(bool indent, bool singleLine) : m_indent(indent), m_singleLine(singleLine) {}
  Kind kind() const override { return Kind_Root; }
  // The qualified name is required: this accept() hides the two-argument one from CompAccept, and
  // an unqualified call would find only this function and fail to compile.
  void accept(DocVisitor *v) override { CompAccept<DocRoot>::accept(this, v); }
  // Not virtual, and its arguments and result differ between the node classes. Whoever creates a
  // node must therefore call parse() on the concrete type, not through a DocNode pointer.
  void parse();
  bool indent() const { return m_indent; }
  bool singleLine() const { return m_singleLine; }

private:
  bool m_indent;
  bool m_singleLine;
};

// The top of a tree for a short text such as a heading. Like DocRoot it has a null parent, but it
// is a separate class so that visitors can leave out the handling a whole document needs.
class DocText : public CompAccept<DocText>, public DocNode
{
public:
  DocText() {}
  Kind kind() const override { return Kind_Text; }
  void accept(DocVisitor *v) override { CompAccept<DocText>::accept(this, v); }
  void parse();
  bool isEmpty() const { return m_children.isEmpty(); }
};

// A list written with plain markers in the text. Its indent is kept because that is what separates
// an item of this list from one of a nested or enclosing list; depth tells visitors how far it is
// nested.
class DocAutoList : public CompAccept<DocAutoList>, public DocNode
{
public:
  DocAutoList(DocNode *parent, int indent, bool isEnumList, int depth)
      : m_indent(indent), m_isEnumList(isEnumList), m_depth(depth)
  {
    m_parent = parent;
  }
  Kind kind() const override { return Kind_AutoList; }
  bool isEnumList() const { return m_isEnumList; }
  int indent() const { return m_indent; }
  int depth() const { return m_depth; }
  void accept(DocVisitor *v) override { CompAccept<DocAutoList>::accept(this, v); }
  int parse();

private:
  int m_indent;
  bool m_isEnumList;
  int m_depth;
};

// The number is stored with the item, so a visitor can print it without counting siblings. It is
// set once in the constructor and has no setter.
class DocAutoListItem : public CompAccept<DocAutoListItem>, public DocNode
{
public:
  DocAutoListItem(DocNode *parent, int indent, int num) : m_indent(indent), m_itemNum(num) { m_parent = parent; }
  Kind kind() const override { return Kind_AutoListItem; }
  int itemNumber() const { return m_itemNum; }
  int indent() const { return m_indent; }
  void accept(DocVisitor *v) override { CompAccept<DocAutoListItem>::accept(this, v); }
  int parse();

private:
  int m_indent;
  int m_itemNum;
};

// A heading made of child nodes, so it may contain more than plain words. It is filled either from
// the running text by parse() or from a string already in hand by parseFromString().
class DocTitle : public CompAccept<DocTitle>, public DocNode
{
public:
  explicit DocTitle(DocNode *parent) { m_parent = parent; }
  void parse();
  void parseFromString(const QCString &title);
  Kind kind() const override { return Kind_Title; }
  void accept(DocVisitor *v) override { CompAccept<DocTitle>::accept(this, v); }
  // Derived from the children and not stored, so it is false for a new title and becomes true only
  // when parsing has added something.
  bool hasTitle() const { return !m_children.isEmpty(); }
};

// A titled block such as a note, a warning or a return description. Its title hangs on a separate
// pointer beside the child list, which is why destruction and walking need their own code here.
class DocSimpleSect : public CompAccept<DocSimpleSect>, public DocNode
{
public:
  enum Type {
    Unknown = 0,
    See,
    Return,
    Author,
    Authors,
    Version,
    Since,
    Date,
    Note,
    Warning,
    Copyright,
    Pre,
    Post,
    Invar,
    Remark,
    Attention,
    User,
    Rcs
  };
  DocSimpleSect(DocNode *parent, Type t) : m_title(0), m_type(t) { m_parent = parent; }
  // The auto-deleting list frees the children but knows nothing of the title, so the title has to
  // be released here. A null title is fine to delete in C++.
  ~DocSimpleSect() override;
  Kind kind() const override { return Kind_SimpleSect; }
  Type type() const { return m_type; }
  QCString typeString() const;
  // The walk in CompAccept covers only m_children and would pass over m_title. A change to the
  // generic walk therefore does not automatically carry over to this class.
  void accept(DocVisitor *v) override;
  int parse(bool userTitle, bool needsSeparator);
  int parseRcs();
  int parseXml();
  //! A link to `word`, or shown as `shown` where that is given.
  void appendLinkWord(const QCString &word, const QCString &shown = QCString());
  // Null until parsing has created the title, so callers must test the pointer as well as
  // hasTitle() on the object behind it.
  DocTitle *title() const { return m_title; }

protected:
  DocTitle *m_title; // owned, set while parsing

private:
  Type m_type;
};

//! The translated heading of a simple section of `type`; empty for the
//! types whose title comes from the text (user, RCS) and for unknown ones.
QCString simpleSectHeading(DocSimpleSect::Type type);

class DocSimpleList : public CompAccept<DocSimpleList>, public DocNode
{
public:
  explicit DocSimpleList(DocNode *parent) { m_parent = parent; }
  Kind kind() const override { return Kind_SimpleList; }
  void accept(DocVisitor *v) override { CompAccept<DocSimpleList>::accept(this, v); }
  int parse();
};

// A section with its nested content as children. Level and id are known on construction; title,
// anchor and file stay empty until parse() has run, so nothing should link to the section earlier.
class DocSection : public CompAccept<DocSection>, public DocNode
{
public:
  DocSection(DocNode *parent, int level, const QCString &id) : m_level(level), m_id(id) { m_parent = parent; }
  Kind kind() const override { return Kind_Section; }
  int level() const { return m_level; }
  QCString title() const { return m_title; }
  QCString anchor() const { return m_anchor; }
  QCString id() const { return m_id; }
  QCString file() const { return m_file; }
  void accept(DocVisitor *v) override { CompAccept<DocSection>::accept(this, v); }
  int parse();

private:
  int m_level;
  QCString m_id;
  QCString m_title;
  QCString m_anchor;
  QCString m_file;
};

// An entry that belongs to a cross-reference list, addressed by a key naming the list and an id
// within it. Both are needed to identify the item, as an id alone does not say which list it
// counts in.
class DocXRefItem : public CompAccept<DocXRefItem>, public DocNode
{
public:
  DocXRefItem(DocNode *parent, int id, const char *key);
  Kind kind() const override { return Kind_XRefItem; }
  QCString file() const { return m_file; }
  QCString anchor() const { return m_anchor; }
  QCString title() const { return m_title; }
  QCString relPath() const { return m_relPath; }
  QCString key() const { return m_key; }
  int id() const { return m_id; }
  void accept(DocVisitor *v) override { CompAccept<DocXRefItem>::accept(this, v); }
  bool parse();

private:
  int m_id;
  QCString m_key;
  QCString m_file;
  QCString m_anchor;
  QCString m_title;
  QCString m_relPath;
};

// One class for both HTML and XML lists, which use different parse methods but end in the same
// tree. Visitors see only the type and the items, not which syntax was used.
class DocHtmlList : public CompAccept<DocHtmlList>, public DocNode
{
public:
  enum Type { Unordered = 0, Ordered = 1 };
  DocHtmlList(DocNode *parent, const HtmlAttribList &attribs, Type t) : m_type(t), m_attribs(attribs)
  {
    m_parent = parent;
  }
  Kind kind() const override { return Kind_HtmlList; }
  Type type() const { return m_type; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlList>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  int parseXml();
  //! The item a list without items is given, so that it is never empty.
  void appendPlaceholderItem();

private:
  Type m_type;
  HtmlAttribList m_attribs;
};

class DocHtmlListItem : public CompAccept<DocHtmlListItem>, public DocNode
{
public:
  // The number is handed in by whoever builds the list, so it can follow a start or value given in
  // the text and need not equal the position among the children.
  DocHtmlListItem(DocNode *parent, const HtmlAttribList &attribs, int num) : m_attribs(attribs), m_itemNum(num)
  {
    m_parent = parent;
  }
  Kind kind() const override { return Kind_HtmlListItem; }
  int itemNumber() const { return m_itemNum; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlListItem>::accept(this, v); }
  int parse();
  int parseXml();

private:
  HtmlAttribList m_attribs;
  int m_itemNum;
};

// A description list holds its titles and data as neighbours in one child list. The pairing of a
// title with its data comes from their order alone, so nodes must not be reordered or inserted
// between them carelessly.
class DocHtmlDescList : public CompAccept<DocHtmlDescList>, public DocNode
{
public:
  DocHtmlDescList(DocNode *parent, const HtmlAttribList &attribs) : m_attribs(attribs) { m_parent = parent; }
  Kind kind() const override { return Kind_HtmlDescList; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlDescList>::accept(this, v); }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHtmlDescTitle : public CompAccept<DocHtmlDescTitle>, public DocNode
{
public:
  DocHtmlDescTitle(DocNode *parent, const HtmlAttribList &attribs) : m_attribs(attribs) { m_parent = parent; }
  Kind kind() const override { return Kind_HtmlDescTitle; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlDescTitle>::accept(this, v); }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHtmlDescData : public CompAccept<DocHtmlDescData>, public DocNode
{
public:
  // Takes no attributes, unlike the matching title class, so attribs() begins as an empty list.
  explicit DocHtmlDescData(DocNode *parent) { m_parent = parent; }
  Kind kind() const override { return Kind_HtmlDescData; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlDescData>::accept(this, v); }
  int parse();

private:
  HtmlAttribList m_attribs;
};

class DocHtmlCaption : public CompAccept<DocHtmlCaption>, public DocNode
{
public:
  DocHtmlCaption(DocNode *parent, const HtmlAttribList &attribs) : m_attribs(attribs) { m_parent = parent; }
  Kind kind() const override { return Kind_HtmlCaption; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlCaption>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();

private:
  HtmlAttribList m_attribs;
};

// A table cell that carries its own place in the grid as well as its content. The place cannot be
// read from the order of the children once cells span several rows or columns.
class DocHtmlCell : public CompAccept<DocHtmlCell>, public DocNode
{
public:
  enum Alignment { Left = 0, Right = 1, Center = 2 };
  // Both indexes start at -1, meaning not placed yet. They are valid only after setRowIndex() and
  // setColumnIndex() have been called, so they must not be used as offsets before that.
  DocHtmlCell(DocNode *parent, const HtmlAttribList &attribs, bool isHeading)
      : m_isHeading(isHeading), m_isFirst(FALSE), m_isLast(FALSE), m_attribs(attribs), m_rowIdx(-1), m_colIdx(-1)
  {
    m_parent = parent;
  }
  bool isHeading() const { return m_isHeading; }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  Kind kind() const override { return Kind_HtmlCell; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlCell>::accept(this, v); }
  void markFirst(bool v = TRUE) { m_isFirst = v; }
  void markLast(bool v = TRUE) { m_isLast = v; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  int parseXml();
  int rowIndex() const { return m_rowIdx; }
  int columnIndex() const { return m_colIdx; }
  void setRowIndex(int idx) { m_rowIdx = idx; }
  void setColumnIndex(int idx) { m_colIdx = idx; }
  // Spans and alignment have no fields of their own, so they are worked out on each call. A caller
  // that needs one repeatedly in a loop can keep the result.
  int rowSpan() const;
  int colSpan() const;
  Alignment alignment() const;

private:
  bool m_isHeading;
  bool m_isFirst;
  bool m_isLast;
  HtmlAttribList m_attribs;
  int m_rowIdx;
  int m_colIdx;
};

class DocHtmlRow : public CompAccept<DocHtmlRow>, public DocNode
{
public:
  // The visible cell count and the row index start at -1 for not known yet, which keeps an
  // unplaced row distinct from a row with 0 visible cells.
  DocHtmlRow(DocNode *parent, const HtmlAttribList &attribs) : m_attribs(attribs), m_visibleCells(-1), m_rowIdx(-1)
  {
    m_parent = parent;
  }
  Kind kind() const override { return Kind_HtmlRow; }
  // Counts the cells stored in this row, which differs from visibleCells() as that one is set from
  // outside. The two also differ in type: comparing the -1 default with this unsigned count would
  // convert it to a very large number.
  uint numCells() const { return m_children.count(); }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlRow>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  int parseXml(bool isHeading);
  int visibleCells() const { return m_visibleCells; }
  void setVisibleCells(int n) { m_visibleCells = n; }
  int rowIndex() const { return m_rowIdx; }
  void setRowIndex(int idx) { m_rowIdx = idx; }

private:
  HtmlAttribList m_attribs;
  int m_visibleCells;
  int m_rowIdx;
};

// A table whose children are its rows. The caption is held apart from them, so code that goes
// through the children never meets it and has to ask caption() separately.
class DocHtmlTable : public CompAccept<DocHtmlTable>, public DocNode
{
public:
  DocHtmlTable(DocNode *parent, const HtmlAttribList &attribs) : m_caption(0), m_attribs(attribs), m_numCols(0)
  {
    m_parent = parent;
  }
  ~DocHtmlTable() override;
  Kind kind() const override { return Kind_HtmlTable; }
  // Counts rows only: a table with a caption and two rows gives 2. It is available as soon as the
  // rows are in the list, whereas numColumns() depends on a stored value.
  uint numRows() const { return m_children.count(); }
  bool hasCaption() const { return m_caption != 0; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  int parse();
  int parseXml();
  // Reads 0 until one of the table's own methods has set the count, as there is no public setter.
  // The cast only matches the unsigned type of numRows().
  uint numColumns() const { return (uint)m_numCols; }
  // Needs its own walk, as DocSimpleSect does, because the caption is outside the child list and
  // the generic walk would leave it out.
  void accept(DocVisitor *v) override;
  DocHtmlCaption *caption() const { return m_caption; }
  // Column numbers cannot come from cell positions alone: if the first cell of row 1 spans two
  // rows, the first stored cell of row 2 stands in column 2. The whole table must be in place
  // before its grid can be worked out.
  void computeTableGrid();

protected:
  DocHtmlCaption *m_caption; // owned, set while parsing

private:
  HtmlAttribList m_attribs;
  int m_numCols;
};

class DocHtmlBlockQuote : public CompAccept<DocHtmlBlockQuote>, public DocNode
{
public:
  DocHtmlBlockQuote(DocNode *parent, const HtmlAttribList &attribs) : m_attribs(attribs) { m_parent = parent; }
  Kind kind() const override { return Kind_HtmlBlockQuote; }
  int parse();
  void accept(DocVisitor *v) override { CompAccept<DocHtmlBlockQuote>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }

private:
  HtmlAttribList m_attribs;
};

class DocInternal : public CompAccept<DocInternal>, public DocNode
{
public:
  explicit DocInternal(DocNode *parent) { m_parent = parent; }
  // The level tells the nested parse how deep the surrounding section is, so that it can judge the
  // sections it meets inside this block.
  int parse(int level);
  Kind kind() const override { return Kind_Internal; }
  void accept(DocVisitor *v) override { CompAccept<DocInternal>::accept(this, v); }
};

// A link written as an HTML anchor. The address is kept as a string and the clickable content as
// child nodes, so the content may carry styles and other inline nodes.
class DocHRef : public CompAccept<DocHRef>, public DocNode
{
public:
  DocHRef(DocNode *parent, const HtmlAttribList &attribs, const QCString &url, const QCString &relPath)
      : m_attribs(attribs), m_url(url), m_relPath(relPath)
  {
    m_parent = parent;
  }
  int parse();
  QCString url() const { return m_url; }
  QCString relPath() const { return m_relPath; }
  Kind kind() const override { return Kind_HRef; }
  void accept(DocVisitor *v) override { CompAccept<DocHRef>::accept(this, v); }
  const HtmlAttribList &attribs() const { return m_attribs; }

private:
  HtmlAttribList m_attribs;
  QCString m_url;
  QCString m_relPath;
};

class DocHtmlHeader : public CompAccept<DocHtmlHeader>, public DocNode
{
public:
  DocHtmlHeader(DocNode *parent, const HtmlAttribList &attribs, int level) : m_level(level), m_attribs(attribs)
  {
    m_parent = parent;
  }
  int level() const { return m_level; }
  Kind kind() const override { return Kind_HtmlHeader; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  void accept(DocVisitor *v) override { CompAccept<DocHtmlHeader>::accept(this, v); }
  int parse();

private:
  int m_level;
  HtmlAttribList m_attribs;
};

// An image meant for one output format. The type has to be checked by a visitor, since images for
// the other formats are present in the same tree.
class DocImage : public CompAccept<DocImage>, public DocNode
{
public:
  enum Type { Html = 0, Latex = 1, Rtf = 2 };
  DocImage(DocNode *parent, const HtmlAttribList &attribs, const QCString &name, Type t,
           const QCString &url = QCString());
  Kind kind() const override { return Kind_Image; }
  Type type() const { return m_type; }
  QCString name() const { return m_name; }
  // The child nodes are the caption, so an image without one has an empty child list. Width and
  // height are plain strings and are empty when no size was given.
  bool hasCaption() const { return !m_children.isEmpty(); }
  QCString width() const { return m_width; }
  QCString height() const { return m_height; }
  QCString relPath() const { return m_relPath; }
  QCString url() const { return m_url; }
  const HtmlAttribList &attribs() const { return m_attribs; }
  void accept(DocVisitor *v) override { CompAccept<DocImage>::accept(this, v); }
  void parse();

private:
  HtmlAttribList m_attribs;
  QCString m_name;
  Type m_type;
  QCString m_width;
  QCString m_height;
  QCString m_relPath;
  QCString m_url;
};

//! Shared fields of the two graph-file nodes (dot and msc).
class DocDiagramFileFields
{
public:
  // Fills only the name and the context as they were given. File, path and sizes start empty and
  // are protected, not private, so that the node classes can fill them in.
  DocDiagramFileFields(const QCString &name, const QCString &context) : m_name(name), m_context(context) {}
  QCString name() const { return m_name; }
  QCString file() const { return m_file; }
  QCString relPath() const { return m_relPath; }
  QCString width() const { return m_width; }
  QCString height() const { return m_height; }
  QCString context() const { return m_context; }

protected:
  QCString m_name;
  QCString m_file;
  QCString m_relPath;
  QCString m_width;
  QCString m_height;
  QCString m_context;
};

// The order of the bases decides the order of destruction: the diagram fields go first, then
// DocNode, and the child nodes last. Caption nodes must not use either while they are being
// deleted.
class DocDotFile : public CompAccept<DocDotFile>, public DocNode, public DocDiagramFileFields
{
public:
  DocDotFile(DocNode *parent, const QCString &name, const QCString &context);
  void parse();
  Kind kind() const override { return Kind_DotFile; }
  bool hasCaption() const { return !m_children.isEmpty(); }
  void accept(DocVisitor *v) override { CompAccept<DocDotFile>::accept(this, v); }
};

// Built exactly like DocDotFile but kept as its own class, because the visitor overload is chosen
// by type and the two diagrams are drawn by different tools.
class DocMscFile : public CompAccept<DocMscFile>, public DocNode, public DocDiagramFileFields
{
public:
  DocMscFile(DocNode *parent, const QCString &name, const QCString &context);
  void parse();
  Kind kind() const override { return Kind_MscFile; }
  bool hasCaption() const { return !m_children.isEmpty(); }
  void accept(DocVisitor *v) override { CompAccept<DocMscFile>::accept(this, v); }
};

// Carries no file name or source text, only its parent and an optional caption as children. What
// it shows has to come from the context of the visitor.
class DocVhdlFlow : public CompAccept<DocVhdlFlow>, public DocNode
{
public:
  explicit DocVhdlFlow(DocNode *parent) { m_parent = parent; }
  void parse();
  Kind kind() const override { return Kind_VhdlFlow; }
  bool hasCaption() const { return !m_children.isEmpty(); }
  void accept(DocVisitor *v) override { CompAccept<DocVhdlFlow>::accept(this, v); }
};

class DocLink : public CompAccept<DocLink>, public DocNode
{
public:
  DocLink(DocNode *parent, const QCString &target);
  // Returns a text where most parse methods return a number or nothing, so its result must not be
  // treated as a parse result.
  QCString parse(bool isJavaLink, bool isXmlLink = FALSE);
  Kind kind() const override { return Kind_Link; }
  QCString file() const { return m_file; }
  QCString relPath() const { return m_relPath; }
  QCString ref() const { return m_ref; }
  QCString anchor() const { return m_anchor; }
  QCString refText() const { return m_refText; }
  void accept(DocVisitor *v) override { CompAccept<DocLink>::accept(this, v); }

private:
  QCString m_file;
  QCString m_relPath;
  QCString m_ref;
  QCString m_anchor;
  QCString m_refText;
};

// A reference to another place in the documentation. Text written by the user becomes child nodes,
// while the target's own title is kept as a string, so the two sources never mix.
class DocRef : public CompAccept<DocRef>, public DocNode
{
public:
  DocRef(DocNode *parent, const QCString &target, const QCString &context);
  void parse();
  Kind kind() const override { return Kind_Ref; }
  QCString file() const { return m_file; }
  QCString relPath() const { return m_relPath; }
  QCString ref() const { return m_ref; }
  QCString anchor() const { return m_anchor; }
  QCString targetTitle() const { return m_text; }
  // When this is false there are no children to walk, and a visitor has only targetTitle() to show
  // between visitPre and visitPost.
  bool hasLinkText() const { return !m_children.isEmpty(); }
  bool refToAnchor() const { return m_refToAnchor; }
  bool refToSection() const { return m_refToSection; }
  bool isSubPage() const { return m_isSubPage; }
  void accept(DocVisitor *v) override { CompAccept<DocRef>::accept(this, v); }

private:
  bool m_refToSection;
  bool m_refToAnchor;
  bool m_isSubPage;
  QCString m_file;
  QCString m_relPath;
  QCString m_ref;
  QCString m_anchor;
  QCString m_text;
};

class DocInternalRef : public CompAccept<DocInternalRef>, public DocNode
{
public:
  DocInternalRef(DocNode *parent, const QCString &target);
  void parse();
  Kind kind() const override { return Kind_InternalRef; }
  QCString file() const { return m_file; }
  QCString relPath() const { return m_relPath; }
  QCString anchor() const { return m_anchor; }
  void accept(DocVisitor *v) override { CompAccept<DocInternalRef>::accept(this, v); }

private:
  QCString m_file;
  QCString m_relPath;
  QCString m_anchor;
};

// An entry in a list of section references. It keeps the target as written; file and anchor are
// empty until parse() has looked it up, so an entry that was not resolved still has a target to
// report.
class DocSecRefItem : public CompAccept<DocSecRefItem>, public DocNode
{
public:
  DocSecRefItem(DocNode *parent, const QCString &target) : m_target(target) { m_parent = parent; }
  Kind kind() const override { return Kind_SecRefItem; }
  QCString target() const { return m_target; }
  QCString file() const { return m_file; }
  QCString anchor() const { return m_anchor; }
  void accept(DocVisitor *v) override { CompAccept<DocSecRefItem>::accept(this, v); }
  void parse();

private:
  QCString m_target;
  QCString m_file;
  QCString m_anchor;
};

class DocSecRefList : public CompAccept<DocSecRefList>, public DocNode
{
public:
  explicit DocSecRefList(DocNode *parent) { m_parent = parent; }
  void parse();
  Kind kind() const override { return Kind_SecRefList; }
  void accept(DocVisitor *v) override { CompAccept<DocSecRefList>::accept(this, v); }
};

// A group of parameter, return value, exception or template parameter entries. Its type enums are
// used by DocParamList and DocPara, so the class has to be defined before them.
class DocParamSect : public CompAccept<DocParamSect>, public DocNode
{
public:
  enum Type { Unknown = 0, Param = 1, RetVal = 2, Exception = 3, TemplateParam = 4 };
  enum Direction { Unspecified = 0, In = 1, Out = 2, InOut = 3 };
  DocParamSect(DocNode *parent, Type t)
      : m_type(t), m_dir(Unspecified), m_hasInOutSpecifier(FALSE), m_hasTypeSpecifier(FALSE)
  {
    m_parent = parent;
  }
  int parse(const QCString &cmdName, bool xmlContext, Direction d);
  Kind kind() const override { return Kind_ParamSect; }
  Type type() const { return m_type; }
  void accept(DocVisitor *v) override { CompAccept<DocParamSect>::accept(this, v); }
  // Has no public setter, unlike the type mark, so only this class can turn it on. Visitors can
  // use both marks to decide on extra columns before they reach the first entry.
  bool hasInOutSpecifier() const { return m_hasInOutSpecifier; }
  bool hasTypeSpecifier() const { return m_hasTypeSpecifier; }
  // One way only: any entry with a type turns it on for the whole section, and later entries
  // without types do not turn it off again.
  void markTypeSpecifier() { m_hasTypeSpecifier = TRUE; }

private:
  Type m_type;
  // Has no accessor, so code outside reads the direction from each entry with
  // DocParamList::direction(). Entries in one section may differ in direction.
  Direction m_dir;
  bool m_hasInOutSpecifier;
  bool m_hasTypeSpecifier;
};

// The composite where commands, HTML tags and text tokens meet and become nodes. Its handlers take
// enums nested in the section, include and style classes, and such nested types cannot be declared
// ahead, so this class has to stay below them.
class DocPara : public CompAccept<DocPara>, public DocNode
{
public:
  // Both marks start as FALSE and are independent. A paragraph alone in its container is first and
  // last at once, so it needs both to be set.
  explicit DocPara(DocNode *parent) : m_isFirst(FALSE), m_isLast(FALSE) { m_parent = parent; }
  int parse();
  bool isEmpty() const { return m_children.isEmpty(); }
  void accept(DocVisitor *v) override { CompAccept<DocPara>::accept(this, v); }
  Kind kind() const override { return Kind_Para; }
  void markFirst(bool v = TRUE) { m_isFirst = v; }
  void markLast(bool v = TRUE) { m_isLast = v; }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  QCString sectionId() const { return m_sectionId; }

  int handleCommand(const QCString &cmdName);
  int handleHtmlStartTag(const QCString &tagName, const HtmlAttribList &tagHtmlAttribs);
  int handleHtmlEndTag(const QCString &tagName);
  int handleSimpleSection(DocSimpleSect::Type t, bool xmlContext = FALSE);
  int handleXRefItem();
  // The direction travels as an int, and C++ does not convert that back to the enum by itself, so
  // it needs an explicit cast before it can reach DocParamSect::parse().
  int handleParamSection(const QCString &cmdName, DocParamSect::Type t, bool xmlContext = FALSE,
                         int direction = DocParamSect::Unspecified);
  void handleIncludeOperator(const QCString &cmdName, DocIncOperator::Type t);
  void handleImage(const QCString &cmdName);
  void handleDotFile(const QCString &cmdName);
  void handleMscFile(const QCString &cmdName);
  void handleInclude(const QCString &cmdName, DocInclude::Type t);
  void handleLink(const QCString &cmdName, bool isJavaLink);
  void handleCite();
  void handleRef(const QCString &cmdName);
  void handleSection(const QCString &cmdName);
  void handleInheritDoc();
  void handleVhdlFlow();
  int handleStartCode();
  int handleHtmlHeader(const HtmlAttribList &tagHtmlAttribs, int level);
  bool injectToken(int tok, const QCString &tokText);

private:
  // The token handlers report two things: the returned number is the result for the caller of
  // parse(), and done says whether the paragraph ends here. The two are separate because a result
  // alone does not show whether to stop reading.
  int handleToken(int tok, bool &done);
  int handleCommandToken(bool &done);
  int handleSimpleSecResult();
  int handleAutoListToken(bool &done);
  int handleEndListToken(bool &done);
  int handleRcsToken(bool &done);
  void handleWhiteSpaceToken();
  int handleRawBlock(int cmdId);
  int handleStyleCommand(DocStyleChange::Style s, const QCString &cmdName);
  int handleXmlListStartTag(const HtmlAttribList &attribs);
  int handleXmlParamStartTag(int tagId, const HtmlAttribList &attribs);
  void handleXmlParamRefStartTag(int tagId, const HtmlAttribList &attribs);
  void handleXmlSeeStartTag(const HtmlAttribList &attribs);
  void handleXmlSeeAlsoStartTag(const HtmlAttribList &attribs);

  QCString m_sectionId;
  bool m_isFirst;
  bool m_isLast;
};

//! One entry of a parameter section: its names, types and paragraphs. Only
//! the paragraphs are walked; visitors read the names and types directly.
class DocParamList : public DocNode
{
public:
  // Both marks start as TRUE, which is right for a single entry without further calls. When a
  // second one follows, the first needs markLast(FALSE) and the second markFirst(FALSE).
  DocParamList(DocNode *parent, DocParamSect::Type t, DocParamSect::Direction d)
      : m_type(t), m_dir(d), m_isFirst(TRUE), m_isLast(TRUE)
  {
    m_parent = parent;
    // Each of the three lists must be switched to ownership separately, as auto-delete is off by
    // default; a list left out would leak its nodes.
    m_paragraphs.setAutoDelete(TRUE);
    m_params.setAutoDelete(TRUE);
    m_paramTypes.setAutoDelete(TRUE);
  }
  ~DocParamList() override {}
  Kind kind() const override { return Kind_ParamList; }
  const QList<DocNode> &parameters() const { return m_params; }
  const QList<DocNode> &paramTypes() const { return m_paramTypes; }
  const QList<DocPara> &paragraphs() const { return m_paragraphs; }
  DocParamSect::Type type() const { return m_type; }
  DocParamSect::Direction direction() const { return m_dir; }
  void markFirst(bool b = TRUE) { m_isFirst = b; }
  void markLast(bool b = TRUE) { m_isLast = b; }
  bool isFirst() const { return m_isFirst; }
  bool isLast() const { return m_isLast; }
  // CompAccept cannot be used here because this class has three lists and the walked one holds
  // DocPara, not DocNode. With two names and one paragraph the visitor gets visitPre, the
  // paragraph and visitPost, so it has to loop over the names itself.
  void accept(DocVisitor *v) override
  {
    v->visitPre(this);
    QListIterator<DocPara> cli(m_paragraphs);
    // Calls through DocPara need the complete class, one reason why this class stands below it.
    for (DocPara *n; (n = cli.current()); ++cli) n->accept(v);
    v->visitPost(this);
  }
  int parse(const QCString &cmdName);
  int parseXml(const QCString &paramName);

private:
  // Destroyed in reverse order: the types, the names, then the paragraphs.
  QList<DocPara> m_paragraphs;
  QList<DocNode> m_params;
  QList<DocNode> m_paramTypes;
  DocParamSect::Type m_type;
  DocParamSect::Direction m_dir;
  bool m_isFirst;
  bool m_isLast;
};

//! An item of a simple list: one paragraph, bracketed by the visitor.
class DocSimpleListItem : public DocNode
{
public:
  explicit DocSimpleListItem(DocNode *parent)
  {
    m_parent = parent;
    // Passing this before construction has finished is fine because DocPara only stores the
    // pointer. The paragraph exists from here on, even before parse(), so paragraph() and accept()
    // need no null test.
    m_paragraph = new DocPara(this);
  }
  // The paragraph is not in an auto-deleting list, so it has to be freed here. Code that takes the
  // pointer from paragraph() must not delete it or keep it longer than the item.
  ~DocSimpleListItem() override { delete m_paragraph; }
  int parse();
  Kind kind() const override { return Kind_SimpleListItem; }
  DocPara *paragraph() const { return m_paragraph; }
  void accept(DocVisitor *v) override
  {
    v->visitPre(this);
    // Gives the paragraph its own visitPre and visitPost inside those of the item, so a visitor
    // sees the item open, the paragraph open and close, and then the item close.
    m_paragraph->accept(v);
    v->visitPost(this);
  }

private:
  DocPara *m_paragraph; // owned
};

#endif
