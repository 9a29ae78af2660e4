/*
 * Declares a factory for each fuzz target, so that callers need only the FuzzTarget interface and
 * classes such as ReplyTarget can stay in the unnamed namespace of their own source.
 */
#pragma once

#include "fuzz/FuzzTarget.h"

std::unique_ptr<FuzzTarget> MakeMessageTarget();
std::unique_ptr<FuzzTarget> MakeXmlTarget();
std::unique_ptr<FuzzTarget> MakeHelpTarget();
std::unique_ptr<FuzzTarget> MakeDateTarget();
std::unique_ptr<FuzzTarget> MakeRepeatTarget();
std::unique_ptr<FuzzTarget> MakeQuarryTarget();
std::unique_ptr<FuzzTarget> MakeRecordTarget();
std::unique_ptr<FuzzTarget> MakeReplyTarget();
std::unique_ptr<FuzzTarget> MakeSettingsTarget();
std::unique_ptr<FuzzTarget> MakePageTarget();
/// Null for a name that is no format's.
std::unique_ptr<FuzzTarget> MakeImportTarget(std::string_view name);
