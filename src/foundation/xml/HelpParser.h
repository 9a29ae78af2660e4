#pragma once

#include "foundation/xml/xmlParser.h"

/// The scanner that the help window keeps open on the help file.
class HelpParser : public xmlParser {
public:
    using xmlParser::xmlParser;
};
