# Qt's own dialogs are looked at from inside.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
target_link_libraries(${target} PRIVATE Qt6::Widgets)
