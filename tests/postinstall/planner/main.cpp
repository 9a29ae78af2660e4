/*
 * Runs a bare application under the planner's signature until it quits.
 */
#include "platform/app/BApplication.h"
#include "platform/storage/InstalledPrograms.h"

int main() {
    BApplication(kPlannerSignature).Run();
    return 0;
}
