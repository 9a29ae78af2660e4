// The companion server runs under its signature and quits when asked. It has no other duties.

#include "platform/app/BApplication.h"
#include "platform/storage/InstalledPrograms.h"

int main() {
    BApplication application(kCompanionSignature);
    application.Run();
    return 0;
}
