#include "app/ContactApp.h"

#include <cstdlib>

int main() {
    ContactApp().Run();
    // Returning would destroy static objects under the display's thread.
    std::exit(EXIT_SUCCESS);
}
