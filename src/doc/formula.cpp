#include "doc/formula.h"

namespace
{
int g_formulaCount = 0;
}

Formula::Formula(const char *text) : m_number(g_formulaCount++), m_form(text) {}
