#pragma once

class BPath;

/// Copies the installed files that `folder` lacks into it, and renews the copies that the user
/// has not changed. Does its work once in a process.
void SeedEtcFolder(const BPath& folder);
