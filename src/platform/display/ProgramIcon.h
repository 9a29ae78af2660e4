#pragma once

class QIcon;

/// From the running program's resources, in the sizes that window managers show. Null without one.
QIcon ProgramIcon();
