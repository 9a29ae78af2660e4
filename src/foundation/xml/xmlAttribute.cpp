/*
 * Empties an attribute and prints it indented by one tab per level, taking a negative level as 0.
 */
#include "foundation/xml/xmlAttribute.h"

#include <algorithm>

void xmlAttribute::MakeEmpty() {
    m_name.Clear();
    m_value.Clear();
}

void xmlAttribute::PrintToStream(int32 level, FILE* stream) const {
    const std::string indent(std::max(level, 0), '\t');
    std::fprintf(stream, "%s  Attr (%s)=(%s)\n", indent.c_str(), m_name.String(), m_value.String());
}
