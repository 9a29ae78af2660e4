#include "servers/quarry/QuarryApp.h"

int main() {
    SystemWatcher::ClaimSignals();
    QuarryApp application;
    application.Run();
    return 0;
}
