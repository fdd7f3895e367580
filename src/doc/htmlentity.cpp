// Character entities of documentation text and the symbol kinds they stand for.
#include "doc/htmlentity.h"

#include <cstring>

namespace
{

struct EntityRow
{
  const char *entity;
  DocSymbol::SymType kind;
};

// Compared in this order; the first equal entity gives the kind.
const EntityRow g_entities[] = {
    {"&copy;", DocSymbol::Copy},
    {"&trade;", DocSymbol::Tm},
    {"&tm;", DocSymbol::Tm},
    {"&reg;", DocSymbol::Reg},
    {"&lt;", DocSymbol::Less},
    {"&gt;", DocSymbol::Greater},
    {"&amp;", DocSymbol::Amp},
    {"&apos;", DocSymbol::Apos},
    {"&quot;", DocSymbol::Quot},
    {"&lsquo;", DocSymbol::Lsquo},
    {"&rsquo;", DocSymbol::Rsquo},
    {"&ldquo;", DocSymbol::Ldquo},
    {"&rdquo;", DocSymbol::Rdquo},
    {"&ndash;", DocSymbol::Ndash},
    {"&mdash;", DocSymbol::Mdash},
    {"&szlig;", DocSymbol::Szlig},
    {"&nbsp;", DocSymbol::Nbsp},
    {"&AElig;", DocSymbol::AElig},
    {"&aelig;", DocSymbol::Aelig},
    {"&Gamma;", DocSymbol::GrkGamma},
    {"&Delta;", DocSymbol::GrkDelta},
    {"&Theta;", DocSymbol::GrkTheta},
    {"&Lambda;", DocSymbol::GrkLambda},
    {"&Xi;", DocSymbol::GrkXi},
    {"&Pi;", DocSymbol::GrkPi},
    {"&Sigma;", DocSymbol::GrkSigma},
    {"&Upsilon;", DocSymbol::GrkUpsilon},
    {"&Phi;", DocSymbol::GrkPhi},
    {"&Psi;", DocSymbol::GrkPsi},
    {"&Omega;", DocSymbol::GrkOmega},
    {"&alpha;", DocSymbol::Grkalpha},
    {"&beta;", DocSymbol::Grkbeta},
    {"&gamma;", DocSymbol::Grkgamma},
    {"&delta;", DocSymbol::Grkdelta},
    {"&epsilon;", DocSymbol::Grkepsilon},
    {"&zeta;", DocSymbol::Grkzeta},
    {"&eta;", DocSymbol::Grketa},
    {"&theta;", DocSymbol::Grktheta},
    {"&iota;", DocSymbol::Grkiota},
    {"&kappa;", DocSymbol::Grkkappa},
    {"&lambda;", DocSymbol::Grklambda},
    {"&mu;", DocSymbol::Grkmu},
    {"&nu;", DocSymbol::Grknu},
    {"&xi;", DocSymbol::Grkxi},
    {"&pi;", DocSymbol::Grkpi},
    {"&rho;", DocSymbol::Grkrho},
    {"&sigma;", DocSymbol::Grksigma},
    {"&tau;", DocSymbol::Grktau},
    {"&upsilon;", DocSymbol::Grkupsilon},
    {"&phi;", DocSymbol::Grkphi},
    {"&chi;", DocSymbol::Grkchi},
    {"&psi;", DocSymbol::Grkpsi},
    {"&omega;", DocSymbol::Grkomega},
    {"&sigmaf;", DocSymbol::Grkvarsigma},
    {"&sect;", DocSymbol::Section},
    {"&deg;", DocSymbol::Degree},
    {"&prime;", DocSymbol::Prime},
    {"&Prime;", DocSymbol::DoublePrime},
    {"&infin;", DocSymbol::Infinity},
    {"&empty;", DocSymbol::EmptySet},
    {"&plusmn;", DocSymbol::PlusMinus},
    {"&times;", DocSymbol::Times},
    {"&minus;", DocSymbol::Minus},
    {"&sdot;", DocSymbol::CenterDot},
    {"&part;", DocSymbol::Partial},
    {"&nabla;", DocSymbol::Nabla},
    {"&radic;", DocSymbol::SquareRoot},
    {"&perp;", DocSymbol::Perpendicular},
    {"&sum;", DocSymbol::Sum},
    {"&int;", DocSymbol::Integral},
    {"&prod;", DocSymbol::Product},
    {"&sim;", DocSymbol::Similar},
    {"&asymp;", DocSymbol::Approx},
    {"&ne;", DocSymbol::NotEqual},
    {"&equiv;", DocSymbol::Equivalent},
    {"&prop;", DocSymbol::Proportional},
    {"&le;", DocSymbol::LessEqual},
    {"&ge;", DocSymbol::GreaterEqual},
    {"&larr;", DocSymbol::LeftArrow},
    {"&rarr;", DocSymbol::RightArrow},
    {"&isin;", DocSymbol::SetIn},
    {"&notin;", DocSymbol::SetNotIn},
    {"&lceil;", DocSymbol::LeftCeil},
    {"&rceil;", DocSymbol::RightCeil},
    {"&lfloor;", DocSymbol::LeftFloor},
    {"&rfloor;", DocSymbol::RightFloor},
};

// Accented letters: "&" + base letter + ending, by total length and ending.
struct AccentRow
{
  unsigned length;
  const char *ending;
  DocSymbol::SymType kind;
};

const AccentRow g_accents[] = {
    {6, "uml;", DocSymbol::Uml},   {8, "acute;", DocSymbol::Acute}, {8, "grave;", DocSymbol::Grave},
    {7, "circ;", DocSymbol::Circ}, {8, "tilde;", DocSymbol::Tilde}, {8, "cedil;", DocSymbol::Cedil},
    {7, "ring;", DocSymbol::Ring}, {8, "slash;", DocSymbol::Slash},
};

} // namespace

DocSymbol::SymType DocSymbol::decodeSymbol(const QCString &symName, char *letter)
{
  const char *name = symName.data();
  if (name == 0) return DocSymbol::Unknown;
  for (const EntityRow &row : g_entities)
  {
    if (strcmp(name, row.entity) == 0) return row.kind;
  }
  unsigned len = symName.length();
  for (const AccentRow &row : g_accents)
  {
    unsigned endLen = (unsigned)strlen(row.ending);
    if (len == row.length && strcmp(name + len - endLen, row.ending) == 0)
    {
      *letter = name[1];
      return row.kind;
    }
  }
  return DocSymbol::Unknown;
}

const char *symbolEntity(DocSymbol::SymType kind)
{
  for (const EntityRow &row : g_entities)
  {
    if (row.kind == kind) return row.entity;
  }
  return 0;
}

const char *accentEnding(DocSymbol::SymType kind)
{
  for (const AccentRow &row : g_accents)
  {
    if (row.kind == kind) return row.ending;
  }
  return 0;
}
