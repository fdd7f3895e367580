#include "index/ftvhelp.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/escape.h"
#include "base/ftextstream.h"
#include "base/replacefile.h"
#include "base/resources.h"
#include "base/substitute.h"
#include "base/textpair.h"
#include "config/config.h"
#include "config/options.h"
#include "config/message.h"
#include "doc/docparser.h"
#include "index/index.h"
#include "model/definition.h"
#include "model/filedef.h"
#include "model/lumenta.h"
#include "model/pagedef.h"
#include "output/htmldocvisitor.h"
#include "output/htmlgen.h"
#include "output/layout.h"
#include "translator/language.h"
#include "model/symutil.h"
#include "util/util.h"

namespace
{

//----------------------------------------------------------------------------
// The tree images

struct FTVImageInfo
{
  const char *alt;
  const char *name;
  const unsigned char *data;
  unsigned short width;
  unsigned short height;
};

const FTVImageInfo image_info[] = {
    {"&#160;", "ftv2blank.png", 0, 16, 22},   {"*", "ftv2doc.png", 0, 24, 22},
    {"+", "ftv2folderclosed.png", 0, 24, 22}, {"-", "ftv2folderopen.png", 0, 24, 22},
    {"\\", "ftv2lastnode.png", 0, 16, 22},    {"-", "ftv2link.png", 0, 24, 22},
    {"\\", "ftv2mlastnode.png", 0, 16, 22},   {"o", "ftv2mnode.png", 0, 16, 22},
    {"o", "ftv2node.png", 0, 16, 22},         {"\\", "ftv2plastnode.png", 0, 16, 22},
    {"o", "ftv2pnode.png", 0, 16, 22},        {"|", "ftv2vertline.png", 0, 16, 22},
    {"N", "ftv2ns.png", 0, 24, 22},           {"C", "ftv2cl.png", 0, 24, 22},
    {"M", "ftv2mo.png", 0, 24, 22},
};

enum FTVImage {
  FTV_IMAGE_BLANK,
  FTV_IMAGE_DOC,
  FTV_IMAGE_FOLDERCLOSED,
  FTV_IMAGE_FOLDEROPEN,
  FTV_IMAGE_LASTNODE,
  FTV_IMAGE_LINK,
  FTV_IMAGE_MLASTNODE,
  FTV_IMAGE_MNODE,
  FTV_IMAGE_NODE,
  FTV_IMAGE_PLASTNODE,
  FTV_IMAGE_PNODE,
  FTV_IMAGE_VERTLINE,
  FTV_IMAGE_NS,
  FTV_IMAGE_CL,
  FTV_IMAGE_MO
};

// Pictures, drawn pixel by pixel: grey level g (0 black .. 255 white) and
// opacity a.
typedef void (*Draw)(int x, int y, unsigned char &g, unsigned char &a);

void drawTransparent(int, int, unsigned char &g, unsigned char &a)
{
  g = 0;
  a = 0;
}

// A page with a folded top-right corner and lines of text.
void drawPage(int x, int y, unsigned char &g, unsigned char &a)
{
  g = 0;
  a = 0;
  const int l = 5, r = 18, top = 3, bottom = 18, fold = 4;
  if (x < l || x > r || y < top || y > bottom || x - (r - fold) > y - top) return;
  a = 255;
  bool edge = x == l || x == r || y == top || y == bottom || x - (r - fold) == y - top ||
              (x == r - fold && y - top <= fold) || (y == top + fold && x >= r - fold);
  bool text = y >= top + 6 && y <= bottom - 3 && (y - top) % 2 == 0 && x >= l + 2 && x <= r - 2;
  g = edge ? 80 : text ? 150 : 250;
}

// A folder; open shows the front flap tilted.
void drawFolder(int x, int y, bool open, unsigned char &g, unsigned char &a)
{
  g = 0;
  a = 0;
  const int l = 2, r = 21, top = 5, bottom = 18;
  bool tab = y >= top && y < top + 2 && x >= l && x <= l + 7;
  bool body = y >= top + 2 && y <= bottom && x >= l && x <= r;
  if (!tab && !body) return;
  a = 255;
  if (open && body && y >= top + 6)
  {
    int shift = (bottom - y) / 3; // the flap leans to the right
    bool flap = x >= l + shift + 2 && x <= r;
    g = (y == top + 6 || y == bottom || x == l + shift + 2 || x == r) ? 70 : flap ? 210 : 170;
    return;
  }
  bool edge = x == l || x == r || y == top || y == bottom || (body && y == top + 2);
  g = edge ? 70 : 190;
}
void drawFolderClosed(int x, int y, unsigned char &g, unsigned char &a) { drawFolder(x, y, false, g, a); }
void drawFolderOpen(int x, int y, unsigned char &g, unsigned char &a) { drawFolder(x, y, true, g, a); }

// 5 x 7 glyphs for the badges.
const char *const g_glyphN[] = {"X...X", "XX..X", "X.X.X", "X.X.X", "X..XX", "X...X", "X...X"};
const char *const g_glyphC[] = {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."};
const char *const g_glyphM[] = {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"};

// A rounded square carrying a letter.
void drawBadge(int x, int y, const char *const *glyph, unsigned char &g, unsigned char &a)
{
  g = 0;
  a = 0;
  const int l = 4, r = 19, top = 3, bottom = 18;
  if (x < l || x > r || y < top || y > bottom) return;
  bool corner = (x == l || x == r) && (y == top || y == bottom);
  if (corner) return;
  a = 255;
  int gx = x - (l + 6), gy = y - (top + 5);
  bool ink = gx >= 0 && gx < 5 && gy >= 0 && gy < 7 && glyph[gy][gx] == 'X';
  g = ink ? 255 : 90;
}
void drawNs(int x, int y, unsigned char &g, unsigned char &a) { drawBadge(x, y, g_glyphN, g, a); }
void drawCl(int x, int y, unsigned char &g, unsigned char &a) { drawBadge(x, y, g_glyphC, g, a); }
void drawMo(int x, int y, unsigned char &g, unsigned char &a) { drawBadge(x, y, g_glyphM, g, a); }

// The folder arrows, 16 x 22, centred.
void drawTriangleDown(int x, int y, unsigned char &g, unsigned char &a)
{
  int row = y - 9, half = 4 - row;
  bool in = row >= 0 && row <= 4 && x >= 8 - half && x <= 8 + half;
  g = 100;
  a = in ? 255 : 0;
}
void drawTriangleRight(int x, int y, unsigned char &g, unsigned char &a)
{
  int col = x - 6, half = 4 - col;
  bool in = col >= 0 && col <= 4 && y >= 11 - half && y <= 11 + half;
  g = 100;
  a = in ? 255 : 0;
}

// The splitter's grip: a light bar with a darker line at each side.
void drawSplitbar(int x, int, unsigned char &g, unsigned char &a)
{
  static const unsigned char column[6] = {170, 230, 245, 245, 230, 170};
  g = column[x];
  a = 255;
}

struct Picture
{
  const char *name;
  unsigned short width;
  unsigned short height;
  Draw draw;
  bool opaque;
};

// Files that share a drawing share its pixel table.
const Picture g_pictures[] = {
    {"ftv2blank.png", 16, 22, drawTransparent, false},
    {"ftv2doc.png", 24, 22, drawPage, false},
    {"ftv2folderclosed.png", 24, 22, drawFolderClosed, false},
    {"ftv2folderopen.png", 24, 22, drawFolderOpen, false},
    {"ftv2ns.png", 24, 22, drawNs, false},
    {"ftv2mo.png", 24, 22, drawMo, false},
    {"ftv2cl.png", 24, 22, drawCl, false},
    {"ftv2lastnode.png", 16, 22, drawTransparent, false},
    {"ftv2link.png", 24, 22, drawPage, false},
    {"ftv2mlastnode.png", 16, 22, drawTriangleDown, false},
    {"ftv2mnode.png", 16, 22, drawTriangleDown, false},
    {"ftv2node.png", 16, 22, drawTransparent, false},
    {"ftv2plastnode.png", 16, 22, drawTriangleRight, false},
    {"ftv2pnode.png", 16, 22, drawTriangleRight, false},
    {"ftv2vertline.png", 16, 22, drawTransparent, false},
    {"ftv2splitbar.png", 6, 1024, drawSplitbar, true},
};
const int g_numPictures = (int)(sizeof(g_pictures) / sizeof(g_pictures[0]));

struct PixelTable
{
  Draw draw;
  int width, height;
  std::vector<unsigned char> grey, alpha;
};

struct FTVImageData
{
  std::vector<PixelTable> tables;
  ColoredImgDataItem items[g_numPictures + 1];

  FTVImageData()
  {
    tables.reserve(g_numPictures); // items point into the tables
    for (int i = 0; i < g_numPictures; i++)
    {
      const Picture &p = g_pictures[i];
      const PixelTable &t = table(p);
      items[i] = ColoredImgDataItem{p.name, p.width, p.height, t.grey.data(), p.opaque ? 0 : t.alpha.data()};
    }
    items[g_numPictures] = ColoredImgDataItem{0, 0, 0, 0, 0};
  }
  const PixelTable &table(const Picture &p)
  {
    for (const PixelTable &t : tables)
      if (t.draw == p.draw && t.width == p.width && t.height == p.height) return t;
    PixelTable t{p.draw, p.width, p.height, {}, {}};
    t.grey.resize(p.width * p.height);
    t.alpha.resize(p.width * p.height);
    for (int y = 0; y < p.height; y++)
      for (int x = 0; x < p.width; x++) p.draw(x, y, t.grey[y * p.width + x], t.alpha[y * p.width + x]);
    tables.push_back(t);
    return tables.back();
  }
};

ColoredImgDataItem *ftv_image_data()
{
  static FTVImageData data;
  return data.items;
}

const int g_numImages = (int)(sizeof(image_info) / sizeof(image_info[0]));

// A tree row writes an image per level of indent: each image's tag is put
// together once for the process.
const std::string &imageTag(FTVImage image)
{
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> all;
    for (int i = 0; i < g_numImages; i++)
    {
      const FTVImageInfo &ii = image_info[i];
      QGString tag;
      FTextStream t(&tag);
      t << "<img src=\"" << ii.name << "\" alt=\"" << ii.alt << "\" width=\"" << ii.width << "\" height=\""
        << ii.height << "\" />";
      all.emplace_back(tag.data(), tag.length());
    }
    return all;
  }();
  return tags[image];
}

void writeImage(FTextStream &t, FTVImage image)
{
  const std::string &tag = imageTag(image);
  t.device()->writeBlock(tag.data(), (uint)tag.size());
}

// An image that opens and closes the row's folder; `kind` is "arr" or "img".
void writeToggleImage(FTextStream &t, const char *kind, const QCString &label, FTVImage image)
{
  const FTVImageInfo &ii = image_info[image];
  t << "<img id=\"" << kind << "_" << label << "\" src=\"" << ii.name << "\" alt=\"" << ii.alt << "\" width=\""
    << ii.width << "\" height=\"" << ii.height << "\" onclick=\"toggleFolder('" << label << "')\"/>";
}

// Runs of blank spacers longer than this are written as one wider spacer:
// a chain of single children would otherwise repeat the image once per
// level on every row. Shorter runs keep one image per level, as ever.
const int maxBlankRun = 16;

void writeBlanks(FTextStream &t, int count)
{
  if (count <= maxBlankRun)
  {
    for (int i = 0; i < count; i++) writeImage(t, FTV_IMAGE_BLANK);
    return;
  }
  const FTVImageInfo &ii = image_info[FTV_IMAGE_BLANK];
  t << "<img src=\"" << ii.name << "\" alt=\"" << ii.alt << "\" width=\"" << ii.width * count << "\" height=\""
    << ii.height << "\" />";
}

void generateIndent(FTextStream &t, const FTVNode *n, bool opened)
{
  // One image per ancestor below the root, outermost first.
  std::vector<const FTVNode *> ancestors;
  for (const FTVNode *p = n->parent; p; p = p->parent) ancestors.push_back(p);
  int blanks = 0;
  for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
  {
    if ((*it)->isLast)
    {
      blanks++;
      continue;
    }
    writeBlanks(t, blanks);
    blanks = 0;
    writeImage(t, FTV_IMAGE_VERTLINE);
  }
  writeBlanks(t, blanks);
  if (n->isDir)
  {
    FTVImage arrow =
        n->isLast ? (opened ? FTV_IMAGE_MLASTNODE : FTV_IMAGE_PLASTNODE) : (opened ? FTV_IMAGE_MNODE : FTV_IMAGE_PNODE);
    writeToggleImage(t, "arr", generateIndentLabel(n, 0), arrow);
  }
  else
  {
    writeImage(t, n->isLast ? FTV_IMAGE_LASTNODE : FTV_IMAGE_NODE);
  }
}

bool isType(const Definition *d, DefinitionIntf::DefType type) { return d && d->definitionType() == type; }

// The badge of a namespace or class row; TRUE when one was written.
bool writeScopeIcon(FTextStream &t, const Definition *d)
{
  if (isType(d, DefinitionIntf::TypeNamespace))
    writeImage(t, FTV_IMAGE_NS);
  else if (isType(d, DefinitionIntf::TypeClass))
    writeImage(t, FTV_IMAGE_CL);
  else
    return FALSE;
  return TRUE;
}

bool isGroupOrPage(const Definition *d)
{
  return isType(d, DefinitionIntf::TypeGroup) || isType(d, DefinitionIntf::TypePage);
}

//----------------------------------------------------------------------------
// Renders a brief description into the table: parsed as one line linked
// from an index, so its markup and links come out as on the page itself
// rather than as the raw commands.

void renderedBrief(FTextStream &t, Definition *def, const QCString &brief, const QCString &relPath)
{
  DocRoot *root = validatingParseDoc(def->briefFile(), def->briefLine(), def, 0, brief, FALSE, FALSE, 0, TRUE, TRUE);
  HtmlCodeGenerator codeGen(t, relPath);
  HtmlDocVisitor visitor(t, codeGen, def, 0);
  root->accept(&visitor);
  delete root;
}

FTVBriefRenderer g_briefRenderer = renderedBrief;

//----------------------------------------------------------------------------
// Writing the side-panel files

const char *const g_cannotOpenFile = "Could not open file %s for writing\n";

// Every file of the tree is loaded by the pages: the help projects list it,
// by its name in the HTML output.
void registerTreeFile(const QCString &path)
{
  QCString prefix = options().HTML_OUTPUT + "/";
  QCString name = path.left(prefix.length()) == prefix ? path.mid(prefix.length()) : path;
  if (Lumenta::indexList) Lumenta::indexList->addStyleSheetFile(name);
}

// A data file of the side-panel tree, written through a temporary beside it.
class TreeFile
{
public:
  TreeFile() : m_file(err) {}
  ~TreeFile() { close(); }
  bool open(const QCString &name)
  {
    m_open = m_file.open(name, g_cannotOpenFile);
    if (m_open) m_t.setDevice(&m_file.file());
    if (m_open) registerTreeFile(name);
    return m_open;
  }
  FTextStream &stream() { return m_t; }
  void close()
  {
    if (!m_open) return;
    m_t.unsetDevice();
    m_file.commit(); // a failed write is reported by commit
    m_open = FALSE;
  }

private:
  ReplaceFile m_file;
  FTextStream m_t;
  bool m_open = FALSE;
};

// The texts tree items share, each kept once for the run. Items come in
// runs of one page (the members of a class), so the text asked for last
// is tried first; a look-up copies the text only when it is new.
const char *sharedTreeText(const char *s)
{
  if (s == 0 || *s == 0) return 0;
  static std::deque<std::string> texts; // its elements never move
  static std::unordered_set<std::string_view> index;
  static const char *last = 0;
  if (last && strcmp(last, s) == 0) return last;
  auto it = index.find(std::string_view(s));
  if (it == index.end())
  {
    texts.emplace_back(s);
    it = index.insert(std::string_view(texts.back())).first;
  }
  last = it->data();
  return last;
}

// The entry of the page `n` links to; `overruleFile` names a file's own
// documentation or (`srcLink`) source page instead, as node2URL does.
NavIndexEntry navIndexEntry(const FTVNode *n, bool overruleFile = FALSE, bool srcLink = FALSE)
{
  const char *file = n->file;
  if (file && (file[0] == '!' || file[0] == '^')) return NavIndexEntry{file[0] == '!' ? file + 1 : file, 0, 0, n};
  if (overruleFile && isType(n->def, DefinitionIntf::TypeFile))
  {
    FileDef *fd = static_cast<FileDef *>(n->def);
    file = sharedTreeText(srcLink ? fd->getSourceFileBase() : fd->getOutputFileBase());
  }
  const char *anchor = n->anchor()[0] ? n->anchor() : 0;
  return NavIndexEntry{file, sharedTreeText(Lumenta::htmlFileExtension), anchor, n};
}

QCString htmlOutput() { return options().HTML_OUTPUT; }

// A page of another project, as the name of a file of this output and of a
// script variable: the page may stand in folders of that project, and no
// byte of it may end the variable's name. The bytes of this output's own
// page names stay (letters, digits, "_" and "-", which the tree script reads
// as "_"), any other byte becomes "_" and its code.
QCString localTreeName(const char *page)
{
  static const char hex[] = "0123456789abcdef";
  QCString result;
  for (const unsigned char *p = (const unsigned char *)page; p && *p; p++)
  {
    unsigned char c = *p;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
    {
      result += (char)c;
      continue;
    }
    result += '_';
    result += hex[c >> 4];
    result += hex[c & 0xf];
  }
  return result;
}

// The name of the script file holding the children of `n`, without ".js".
QCString fileIdOf(const FTVNode *n)
{
  QCString fileId = n->ref ? localTreeName(n->file) : QCString(n->file);
  return dupOfParent(n) ? fileId + "_dup" : fileId;
}

// A text between single quotes in a script.
QCString singleQuotedJS(const QCString &s) { return convertToJSLiteral(s); }

// The escape goes byte by byte: the pieces of the URL are escaped one
// after another, as node2URL would join them.
void appendNodeURL(std::string &t, const FTVNode *n)
{
  if (n->ref && *n->ref) appendJSLiteral(t, externalRef("", QCString(n->ref), TRUE));
  const char *file = n->file;
  if (file[0] == '!')
  {
    appendJSLiteral(t, file + 1);
    return;
  }
  appendJSLiteral(t, file);
  if (file[0] == '^') return;
  appendJSLiteral(t, Lumenta::htmlFileExtension);
  if (n->anchor()[0])
  {
    t += '#';
    appendJSLiteral(t, n->anchor());
  }
}

void generateJSLink(std::string &t, const FTVNode *n)
{
  t += '"';
  appendJSString(t, n->name());
  t += "\", ";
  if (n->file == 0)
  {
    t += "null, ";
    return;
  }
  t += '"';
  appendNodeURL(t, n);
  t += "\", ";
}

void addNavIndexEntries(NavIndexEntryList &navIndex, const FTVNode *n)
{
  if (isType(n->def, DefinitionIntf::TypeFile))
  {
    FileDef *fd = static_cast<FileDef *>(n->def);
    bool src = FALSE;
    bool doc = fileVisibleInIndex(fd, src);
    if (doc) navIndex.push_back(navIndexEntry(n, TRUE, FALSE));
    if (src) navIndex.push_back(navIndexEntry(n, TRUE, TRUE));
  }
  else
  {
    navIndex.push_back(navIndexEntry(n));
  }
}

bool generateJSTree(NavIndexEntryList &navIndex, std::string *t, const QList<FTVNode> &nl, int level, bool &first);

// A node shown in several trees writes the file of its children once for
// each; a text this process wrote under the name before is not written
// again. The text is kept rather than read back from the file: the file
// must have its name before it is read (its link may wait), and reading
// it costs as much as writing it.
struct ChildFile
{
  bool written = false;
  std::string text; // what was written
};
std::unordered_map<std::string, ChildFile> g_childFiles;

// Writes the file of a node's children unless it holds the text already;
// false when it could not be made.
bool writeChildFile(const std::string &name, const std::string &text)
{
  ChildFile &file = g_childFiles[name];
  if (file.written && file.text == text) return true;
  ReplaceFile f(err);
  f.letLinkWait();
  bool opened = f.open(name.c_str(), g_cannotOpenFile);
  if (opened)
  {
    FTextStream ft(&f.file());
    ft << text.c_str();
  }
  file.written = opened && f.commit();
  if (file.written)
    file.text = text;
  else
    file.text.clear();
  return opened;
}

// With a runner the children's files are written as tasks once the tree
// is walked, so that other processes may write them.
IndexTaskRunner g_childFileRunner;
IndexTasks g_childFileTasks;
IndexTaskFiles g_childFileNames;
// Per folder of such files: whether a file can be made in it, and its
// entries that are not regular files, listed once (a fresh output folder
// holds none; a look-up of each of thousands of names walked its path).
struct ChildFileFolder
{
  bool writable = false;
  bool listed = false; // else each name is looked up
  std::unordered_set<std::string> notRegular;
};
std::unordered_map<std::string, ChildFileFolder> g_childFileFolders;
// The folder asked for last, and its entry in the table.
std::pair<std::string, ChildFileFolder *> g_lastChildFileFolder;

bool isRegularFile(const std::string &path)
{
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

ChildFileFolder readChildFileFolder(const std::string &folder)
{
  ChildFileFolder f;
  struct stat st;
  f.writable = stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(folder.c_str(), W_OK | X_OK) == 0;
  DIR *dir = f.writable ? opendir(folder.c_str()) : nullptr;
  if (dir == nullptr) return f;
  while (struct dirent *e = readdir(dir))
  {
    if (e->d_type == DT_REG) continue;
    std::string name = e->d_name;
    if (e->d_type != DT_UNKNOWN || !isRegularFile(folder + "/" + name)) f.notRegular.insert(name);
  }
  f.listed = closedir(dir) == 0;
  return f;
}

// The folder of the file `name`, listed the first time it is asked for.
const ChildFileFolder &childFileFolderOf(const std::string &name)
{
  size_t slash = name.rfind('/');
  size_t folderLength = slash == std::string::npos ? 1 : slash;
  const char *folderText = slash == std::string::npos ? "." : name.data();
  // The files of a tree mostly share one folder: the last one is tried
  // before the table, without a copy of the name.
  ChildFileFolder *folder = g_lastChildFileFolder.second;
  if (folder == nullptr || g_lastChildFileFolder.first.compare(0, std::string::npos, folderText, folderLength) != 0)
  {
    std::string key(folderText, folderLength);
    auto known = g_childFileFolders.find(key);
    if (known == g_childFileFolders.end()) known = g_childFileFolders.emplace(key, readChildFileFolder(key)).first;
    folder = &known->second;
    g_lastChildFileFolder = {key, folder};
  }
  return *folder;
}

// Whether the file routine will open `name` for writing, as the walk must
// know before the file is written: a regular file or none at the name, in
// a folder where files can be made. (A disk that fills up meanwhile fails
// the run either way; the files the walk's own tasks write are regular.)
bool childFileOpens(const std::string &name)
{
  size_t slash = name.rfind('/');
  const ChildFileFolder &f = childFileFolderOf(name);
  if (!f.writable) return false;
  if (!f.listed)
  {
    struct stat st;
    return lstat(name.c_str(), &st) != 0 || S_ISREG(st.st_mode);
  }
  if (f.notRegular.empty()) return true;
  return f.notRegular.count(slash == std::string::npos ? name : name.substr(slash + 1)) == 0;
}

// Set while a task makes the text of a file of children: the files of the
// separately indexed nodes below are tasks of their own.
bool g_inChildFileTask = false;

// The script text of the file holding the children of `n`; their index
// entries go into `navIndex`.
std::string childFileText(NavIndexEntryList &navIndex, const FTVNode *n, const QCString &fileId)
{
  std::string text = "var ";
  QCString var = convertFileId2Var(fileId);
  if (!var.isEmpty()) text += var.data();
  text += " =\n";
  bool firstChild = TRUE;
  generateJSTree(navIndex, &text, n->children(), 1, firstChild);
  text += "\n];";
  return text;
}

std::string childFileName(const QCString &fileId) { return (htmlOutput() + "/" + fileId + ".js").data(); }

} // namespace

void listNavTreeFolder() { childFileFolderOf(childFileName("navtree")); }

namespace
{
// The children of a separately indexed node, in a file of their own; the
// reference to the file goes to `t` when there is one.
void writeSeparateChildren(NavIndexEntryList &navIndex, std::string *t, const FTVNode *n)
{
  QCString fileId = fileIdOf(n);
  if (t)
  {
    *t += '"';
    appendJSLiteral(*t, fileId);
    *t += "\" ]";
  }
  if (g_inChildFileTask) return;
  std::string name = childFileName(fileId);
  // The children's entries go straight into the index and are taken out
  // again when their file cannot be made: a list of their own, sized by a
  // count of the subtree, cost a walk of it for every level of nesting.
  size_t ownEntries = navIndex.size();
  bool opened;
  if (g_childFileRunner)
  {
    // Here only the entries, and the tasks of the files below, which the
    // walk meets first; the task makes the text.
    bool firstChild = TRUE;
    generateJSTree(navIndex, nullptr, n->children(), 1, firstChild);
    opened = childFileOpens(name);
    // The task holds the node alone and names the file again: thousands
    // of tasks, each freed by this process once the workers wrote them.
    g_childFileTasks.push_back([n] {
      NavIndexEntryList entries; // the walk has them
      QCString id = fileIdOf(n);
      g_inChildFileTask = true;
      std::string text = childFileText(entries, n, id);
      g_inChildFileTask = false;
      writeChildFile(childFileName(id), text);
    });
    g_childFileNames.push_back({std::move(name)});
  }
  else
  {
    opened = writeChildFile(name, childFileText(navIndex, n, fileId));
  }
  // Children whose file could not be made are not in the index either.
  if (!opened) navIndex.resize(ownEntries);
  // listed by its name within the HTML output, as registerTreeFile lists it
  if (opened && Lumenta::indexList) Lumenta::indexList->addStyleSheetFile(fileId + ".js");
}

// The nodes `nl` as script text into `t`, their index entries into
// `navIndex`; without `t` the entries only.
bool generateJSTree(NavIndexEntryList &navIndex, std::string *t, const QList<FTVNode> &nl, int level, bool &first)
{
  std::string indentStr;
  if (t) indentStr.assign((size_t)(level * 2), ' ');
  bool found = FALSE;
  QListIterator<FTVNode> nli(nl);
  for (const FTVNode *n; (n = nli.current()); ++nli)
  {
    if (t && !first) *t += ",\n";
    first = FALSE;
    if (t && !found) *t += "[\n";
    found = TRUE;
    if (n->addToNavIndex) addNavIndexEntries(navIndex, n);
    if (t)
    {
      *t += indentStr;
      *t += "  [ ";
      generateJSLink(*t, n);
    }
    if (n->separateIndex)
    {
      if (n->children().isEmpty())
      {
        if (t) *t += "null ]";
      }
      else
      {
        writeSeparateChildren(navIndex, t, n);
      }
      continue;
    }
    bool firstChild = TRUE;
    bool any = generateJSTree(navIndex, t, n->children(), level + 1, firstChild);
    if (t && any)
    {
      *t += '\n';
      *t += indentStr;
      *t += "  ] ]";
    }
    else if (t)
      *t += "null ]";
  }
  return found;
}

QCString rootEntryName()
{
  QCString name = options().PROJECT_NAME;
  if (!name.isEmpty()) return name;
  if (Lumenta::mainPage && !Lumenta::mainPage->title().isEmpty()) return Lumenta::mainPage->title();
  LayoutNavEntry *root = LayoutDocManager::instance().rootNavEntry();
  LayoutNavEntry *lne = root ? root->find(LayoutNavEntry::MainPage) : 0;
  return lne ? lne->title() : QCString();
}

// The decimal digits of `n`, as "%d" writes them; the index files hold
// one or more per entry.
void appendNumber(std::string &s, int n)
{
  char digits[16];
  s.append(digits, std::to_chars(digits, digits + sizeof(digits), n).ptr);
}

// Sorted as the browser orders their URLs, byte by byte; entries of one
// URL keep their order. The sort compares each entry many times, so each
// URL is put together once, all of them in one buffer, each found by its
// span.
void sortNavIndex(NavIndexEntryList &navIndex)
{
  std::string urls;
  std::vector<std::pair<size_t, size_t>> spans; // start, length
  spans.reserve(navIndex.size());
  for (const NavIndexEntry &e : navIndex)
  {
    size_t start = urls.size();
    if (e.base) urls += e.base;
    if (e.ext) urls += e.ext;
    if (e.anchor)
    {
      urls += '#';
      urls += e.anchor;
    }
    spans.emplace_back(start, urls.size() - start);
  }
  std::vector<size_t> order(navIndex.size());
  for (size_t i = 0; i < order.size(); i++) order[i] = i;
  const char *text = urls.data();
  std::stable_sort(order.begin(), order.end(), [&spans, text](size_t x, size_t y) {
    return std::string_view(text + spans[x].first, spans[x].second) <
           std::string_view(text + spans[y].first, spans[y].second);
  });
  NavIndexEntryList sorted;
  sorted.reserve(navIndex.size());
  for (size_t i : order) sorted.push_back(navIndex[i]);
  navIndex.swap(sorted);
}

// The URLs of the entries as script text. A URL is its pieces one after
// another and the escape goes byte by byte, so each file name, which many
// entries share (kept once), is escaped once.
class UrlLiterals
{
public:
  const std::string &of(const NavIndexEntry &e)
  {
    m_url = piece(e.base);
    if (e.ext) m_url += piece(e.ext);
    if (e.anchor)
    {
      m_url += '#';
      appendJSLiteral(m_url, e.anchor);
    }
    return m_url;
  }

private:
  const std::string &piece(const char *shared)
  {
    auto it = m_pieces.find(shared);
    if (it == m_pieces.end()) it = m_pieces.emplace(shared, literal(shared)).first;
    return it->second;
  }
  static std::string literal(const char *s)
  {
    QCString text = convertToJSLiteral(s);
    return text.data() ? text.data() : "";
  }
  std::unordered_map<const char *, std::string> m_pieces;
  std::string m_url;
};

void writeSubIndexHead(FTextStream &t, int subIndex)
{
  t << "var NAVTREEINDEX" << subIndex << " =" << endl << "{" << endl;
}

const size_t g_navIndexFileEntries = 250;

// The index file `subIndex`, its entries from `first` on.
void writeNavIndexFile(const NavIndexEntryList &navIndex, size_t first, int subIndex, const QCString &name)
{
  TreeFile sub;
  if (!sub.open(name)) return;
  FTextStream &st = sub.stream();
  writeSubIndexHead(st, subIndex);
  size_t end = std::min(navIndex.size(), first + g_navIndexFileEntries);
  const FTVNode *prefixOf = 0;
  QCString prefix;
  bool havePrefix = FALSE;
  UrlLiterals urls;
  // The entries in one buffer, written at once.
  std::string text;
  for (size_t i = first; i < end; i++)
  {
    const NavIndexEntry &e = navIndex[i];
    text += '"';
    text += urls.of(e);
    text += "\":[";
    if (e.node)
    {
      // Entries of one page follow each other and share the path to
      // their parent.
      if (!havePrefix || e.node->parent != prefixOf)
      {
        prefixOf = e.node->parent;
        prefix = prefixOf ? pathToNode(0, prefixOf) : QCString();
        havePrefix = TRUE;
      }
      if (!prefix.isEmpty()) text += prefix.data();
      appendNumber(text, e.node->index);
    }
    text += ']';
    if (i + 1 < end) text += ',';
    text += '\n';
  }
  text += "};\n";
  st.device()->writeBlock(text.data(), (uint)text.size());
}

// The sorted navigation index, split into files of at most 250 entries,
// each written by a task of its own; navtree.js gets the first URL of
// each. The files end with the first one that cannot be made (whether it
// can is known before the tasks run), so that navtree.js names only files
// that are there and the index has no gap.
void addNavIndexTasks(FTextStream &t, const NavIndexEntryList &navIndex, IndexTasks &tasks, IndexTaskFiles &files)
{
  UrlLiterals urls;
  int subIndex = 0;
  for (size_t first = 0; first < navIndex.size(); first += g_navIndexFileEntries, subIndex++)
  {
    QCString name = htmlOutput() + "/navtreeindex" + QCString().setNum(subIndex) + ".js";
    bool opens = childFileOpens(name.data());
    tasks.push_back([&navIndex, first, subIndex, name] { writeNavIndexFile(navIndex, first, subIndex, name); });
    files.push_back({name.data()});
    if (!opens) break;
    if (subIndex == 0)
      t << "var NAVTREEINDEX =" << endl << "[" << endl;
    else
      t << "," << endl;
    t << "\"" << urls.of(navIndex[first]).c_str() << "\"";
  }
  if (subIndex > 0) t << endl << "];" << endl;
}

QCString resourceText(const char *name)
{
  const Resource *r = findResource(name);
  return r ? QCString(reinterpret_cast<const char *>(r->data), r->size + 1) : QCString();
}

// A fixed support file of the tree; one that cannot be written is reported
// and the run goes on.
void writeTreeText(const QCString &name, const QCString &text)
{
  TreeFile f;
  if (f.open(htmlOutput() + "/" + name)) f.stream() << text;
}

//! The indices of the nodes from the root down to `n`, each followed by
//! `sep` but for `last`. Written root first in one buffer: building it node
//! by node would copy the path once per level.
QCString nodeIndexPath(const FTVNode *n, char sep, const FTVNode *last)
{
  std::vector<const FTVNode *> chain;
  for (const FTVNode *p = n; p; p = p->parent) chain.push_back(p);
  std::string result;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
  {
    appendNumber(result, (*it)->index);
    if (*it != last) result += sep;
  }
  return QCString(result.c_str());
}

} // namespace

//----------------------------------------------------------------------------

void setFTVBriefRenderer(FTVBriefRenderer renderer) { g_briefRenderer = renderer ? renderer : renderedBrief; }

void setNavTreeFileRunner(const IndexTaskRunner &run) { g_childFileRunner = run; }

namespace
{

const QList<FTVNode> g_noChildren;

} // namespace

FTVNode::FTVNode(bool dir, const char *r, const char *f, const char *a, const char *n, bool sepIndex, bool navIndex,
                 Definition *df)
    : ref(sharedTreeText(r)), file(sharedTreeText(f)), parent(0), def(df), index(0), isLast(TRUE), isDir(dir),
      separateIndex(sepIndex), addToNavIndex(navIndex), m_texts(0), m_children(0)
{
  m_texts = joinTextPair(a, qstrlen(a), n, qstrlen(n));
}

FTVNode::~FTVNode()
{
  free(m_texts);
  delete m_children;
}

const QList<FTVNode> &FTVNode::children() const { return m_children ? *m_children : g_noChildren; }

void FTVNode::addChild(FTVNode *child)
{
  if (m_children == 0)
  {
    m_children = new QList<FTVNode>;
    m_children->setAutoDelete(TRUE);
  }
  m_children->append(child);
}

int FTVNode::computeTreeDepth(int level) const
{
  int maxDepth = level;
  QListIterator<FTVNode> li(children());
  for (const FTVNode *n; (n = li.current()); ++li)
    if (!n->children().isEmpty()) maxDepth = std::max(maxDepth, n->computeTreeDepth(level + 1));
  return maxDepth;
}

int FTVNode::numNodesAtLevel(int level, int maxLevel) const
{
  if (level >= maxLevel) return 0;
  int num = 1;
  QListIterator<FTVNode> li(children());
  for (const FTVNode *n; (n = li.current()); ++li) num += n->numNodesAtLevel(level + 1, maxLevel);
  return num;
}

FTVHelp::FTVHelp(bool TLI) : m_indent(0), m_topLevelIndex(TLI)
{
  m_indentNodes = new QList<FTVNode>[MAX_INDENT];
  m_indentNodes[0].setAutoDelete(TRUE);
}

FTVHelp::~FTVHelp()
{
  // Nodes still waiting in a deeper level (their parent never closed) are
  // owned by no list.
  for (int i = 1; i < MAX_INDENT; i++)
  {
    QListIterator<FTVNode> li(m_indentNodes[i]);
    for (FTVNode *n; (n = li.current()); ++li) delete n;
  }
  delete[] m_indentNodes;
}

void FTVHelp::finalize() { generateTreeView(); }

void FTVHelp::incContentsDepth()
{
  m_indent++;
  // Deeper items stay at the last level; the depth is still counted so
  // that the matching decrements pair up. Input may nest that deep (a
  // chain of namespaces or sub-pages), so this is no fault to report.
}

void FTVHelp::decContentsDepth()
{
  ASSERT_TEXT(m_indent > 0, "m_indent>0");
  if (m_indent <= 0) return;
  bool moves = m_indent < MAX_INDENT;
  m_indent--;
  if (!moves) return;
  QList<FTVNode> &nl = m_indentNodes[m_indent];
  FTVNode *parent = nl.getLast();
  if (!parent) return; // the nodes join the next parent that closes here
  QList<FTVNode> *children = &m_indentNodes[m_indent + 1];
  while (!children->isEmpty()) parent->addChild(children->take(0));
}

void FTVHelp::addContentsItem(bool isDir, const char *name, const char *ref, const char *file, const char *anchor,
                              bool separateIndex, bool addToNavIndex, Definition *def)
{
  int level = storageLevel();
  QList<FTVNode> &nl = m_indentNodes[level];
  FTVNode *newNode = new FTVNode(isDir, ref, file, anchor, name, separateIndex, addToNavIndex, def);
  if (!nl.isEmpty()) nl.getLast()->isLast = FALSE;
  nl.append(newNode);
  newNode->index = (int)nl.count() - 1;
  if (level > 0) newNode->parent = m_indentNodes[level - 1].getLast();
}

QCString FTVHelp::node2URL(const FTVNode *n, bool overruleFile, bool srcLink)
{
  const char *file = n->file;
  if (file && file[0] == '!') return QCString(file + 1);
  if (file && file[0] == '^') return QCString(file);
  QCString url = file;
  if (overruleFile && isType(n->def, DefinitionIntf::TypeFile))
  {
    FileDef *fd = static_cast<FileDef *>(n->def);
    url = srcLink ? fd->getSourceFileBase() : fd->getOutputFileBase();
  }
  url += Lumenta::htmlFileExtension;
  if (n->anchor()[0])
  {
    url += "#";
    url += n->anchor();
  }
  return url;
}

QCString generateIndentLabel(const FTVNode *n, int /*level*/) { return nodeIndexPath(n, '_', nullptr); }

void FTVHelp::generateLink(FTextStream &t, FTVNode *n)
{
  QCString name = convertToHtml(n->name(), TRUE);
  const char *target = m_topLevelIndex ? "basefrm" : "_self";
  if (n->file == 0)
  {
    t << "<b>" << name << "</b>";
  }
  else if (n->ref == 0)
  {
    t << "<a class=\"el\" href=\"" << convertToXML(node2URL(n)) << "\" target=\"" << target << "\">" << name << "</a>";
  }
  else
  {
    t << "<a class=\"elRef\" " << externalLinkTarget() << externalRef("", QCString(n->ref), FALSE) << "href=\""
      << convertToXML(externalRef("", QCString(n->ref), TRUE) + node2URL(n)) << "\" target=\"" << target << "\">"
      << name << "</a>&#160;[external]";
  }
}

void FTVHelp::generateBriefDoc(FTextStream &t, Definition *def)
{
  QCString brief = def->briefDescription(TRUE);
  if (brief.isEmpty()) return;
  g_briefRenderer(t, def, brief, relativePathToRoot(def->getOutputFileBase()));
}

void FTVHelp::generateTree(const TreeSink &out, const QList<FTVNode> &nl, int level, int maxLevel, int &index)
{
  QListIterator<FTVNode> nli(nl);
  for (FTVNode *n; (n = nli.current()); ++nli)
  {
    {
      QGString row;
      FTextStream t(&row);
      QCString label = generateIndentLabel(n, 0);
      bool visible = level < maxLevel;
      t << "<tr id=\"row_" << label << "\"";
      // Only shown rows take part in the striping, so that it continues
      // unbroken past a hidden block.
      if (visible && (index & 1) == 0) t << " class=\"even\"";
      if (!visible)
        t << " style=\"display:none;\"";
      else
        index++;
      t << "><td class=\"entry\">";
      bool nodeOpened = level + 1 < maxLevel;
      generateIndent(t, n, nodeOpened);
      if (n->isDir)
      {
        if (!isGroupOrPage(n->def) && !writeScopeIcon(t, n->def))
          writeToggleImage(t, "img", label, nodeOpened ? FTV_IMAGE_FOLDEROPEN : FTV_IMAGE_FOLDERCLOSED);
      }
      else if (!isGroupOrPage(n->def))
      {
        FileDef *srcFile =
            isType(n->def, DefinitionIntf::TypeFile) && static_cast<FileDef *>(n->def)->generateSourceFile()
                ? static_cast<FileDef *>(n->def)
                : 0;
        if (srcFile) t << "<a href=\"" << srcFile->getSourceFileBase() << Lumenta::htmlFileExtension << "\">";
        if (!writeScopeIcon(t, n->def)) writeImage(t, FTV_IMAGE_DOC);
        if (srcFile) t << "</a>";
      }
      generateLink(t, n);
      t << "</td><td class=\"desc\">";
      if (n->def) generateBriefDoc(t, n->def);
      t << "</td></tr>" << endl;
      out(row.data());
    }
    if (n->isDir) generateTree(out, n->children(), level + 1, maxLevel, index);
  }
}

void FTVHelp::generateTreeViewInline(FTextStream &t)
{
  generateTreeViewInline([&t](const char *s) { t << s; });
}

void FTVHelp::generateTreeViewInline(const TreeSink &out)
{
  QGString head;
  FTextStream t(&head);
  int preferredNumEntries = options().HTML_INDEX_NUM_ENTRIES;
  t << "<div class=\"directory\">" << endl;
  const QList<FTVNode> &roots = m_indentNodes[0];
  int depth = 1;
  QListIterator<FTVNode> li(roots);
  for (const FTVNode *n; (n = li.current()); ++li)
    if (!n->children().isEmpty()) depth = std::max(depth, n->computeTreeDepth(2));
  int preferredDepth = depth;
  if (depth > 1)
  {
    t << "<div class=\"levels\">[" << theTranslator->trDetailLevel() << " ";
    for (int i = 1; i <= depth; i++) t << "<span onclick=\"javascript:toggleLevel(" << i << ");\">" << i << "</span>";
    t << "]</div>";
    if (preferredNumEntries > 0)
    {
      preferredDepth = 1;
      for (int i = 1; i <= depth; i++)
      {
        int num = 0;
        for (li.toFirst(); li.current(); ++li) num += li.current()->numNodesAtLevel(0, i);
        if (num > preferredNumEntries) break;
        preferredDepth = i;
      }
    }
  }
  t << "<table class=\"directory\">" << endl;
  out(head.data());
  int index = 0;
  generateTree(out, roots, 0, preferredDepth, index);
  out("</table>\n</div><!-- directory -->\n");
}

void FTVHelp::generateTreeViewImages() { writeColoredImgData(htmlOutput(), ftv_image_data()); }

void FTVHelp::generateTreeView()
{
  generateTreeViewImages();
  generateTreeViewScripts();
}

void FTVHelp::generateTreeViewScripts()
{
  generateJSNavTree(m_indentNodes[0]);
  writeTreeText("resize.js", resourceText("html/resize.js"));
  QCString css = replaceColorMarkers(resourceText("html/navtree.css"));
  writeTreeText("navtree.css", substitute(css, "$width", QCString().setNum(options().TREEVIEW_WIDTH) + "px"));
}

QCString pathToNode(const FTVNode *leaf, const FTVNode *n)
{
  // Every entry of the navigation index asks for its path.
  return nodeIndexPath(n, ',', leaf);
}

bool dupOfParent(const FTVNode *n) { return n->parent && qstrcmp(n->file, n->parent->file) == 0; }

QCString convertFileId2Var(const QCString &fileId)
{
  QCString varId = fileId;
  int i = varId.findRev('/');
  if (i >= 0) varId = varId.mid(i + 1);
  return substitute(varId, "-", "_");
}

void generateJSNavTree(const QList<FTVNode> &nodeList)
{
  g_childFiles.clear();
  TreeFile f;
  if (!f.open(htmlOutput() + "/navtree.js")) return;
  FTextStream &t = f.stream();
  // It grows as the walk meets the nodes: counting them first would walk
  // the whole tree once more.
  NavIndexEntryList navIndex;
  t << "var NAVTREE =" << endl << "[" << endl << "  [ ";
  t << "\"" << convertToJSString(rootEntryName()) << "\", ";
  t << "\"index" << Lumenta::htmlFileExtension << "\", ";
  const char *ext = sharedTreeText(Lumenta::htmlFileExtension);
  navIndex.push_back(NavIndexEntry{"index", ext, 0, 0});
  // pages.html is written only for related pages that have a tab of their
  // own: anything else would be an entry for a page that is not there.
  LayoutNavEntry *pagesTab = LayoutDocManager::instance().rootNavEntry()->find(LayoutNavEntry::Pages);
  if (indexedPages > 0 && pagesTab) navIndex.push_back(NavIndexEntry{"pages", ext, 0, 0});
  bool first = TRUE;
  std::string tree;
  generateJSTree(navIndex, &tree, nodeList, 1, first);
  t << tree.c_str();
  if (first)
    t << "]" << endl;
  else
    t << endl << "  ] ]" << endl;
  t << "];" << endl << endl;
  // The children's files come before the index files, as walking the tree
  // writes them without a runner.
  sortNavIndex(navIndex);
  addNavIndexTasks(t, navIndex, g_childFileTasks, g_childFileNames);
  runIndexTasks(g_childFileRunner, g_childFileTasks, g_childFileNames);
  g_childFileTasks.clear();
  g_childFileNames.clear();
  g_childFileFolders.clear();
  g_lastChildFileFolder = {std::string(), nullptr};
  t << endl
    << "var SYNCONMSG = '" << singleQuotedJS(theTranslator->trPanelSynchronisationTooltip(FALSE)) << "';" << endl;
  t << "var SYNCOFFMSG = '" << singleQuotedJS(theTranslator->trPanelSynchronisationTooltip(TRUE)) << "';" << endl;
  t << resourceText("html/navtree.js");
}
