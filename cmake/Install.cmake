# The programs find each other, their resources and the files they come with from where they lie.
# So bin/ and share/ of the build folder are installed as they are, into a folder of the product's
# own, and the two programs that a person starts get links on the path.
set(home lib/tidewater-planner)
set(resources ${PROJECT_SOURCE_DIR}/resources)

set(programs TidewaterPlanner TidewaterAdmin Quarry TidewaterZidovirOvr TidewaterMailer)
install(TARGETS ${programs} DESTINATION ${home}/bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share DESTINATION ${home})

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program TidewaterPlanner TidewaterAdmin Quarry TidewaterZidovirOvr)
    install(FILES ${PROJECT_BINARY_DIR}/bin/${program}.resources DESTINATION ${home}/bin)
endforeach()
foreach(program TidewaterPlanner TidewaterAdmin)
    file(CREATE_LINK ../${home}/bin/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/links/${program} DESTINATION bin)
endforeach()

install(FILES ${resources}/desktop/tidewater-planner.desktop
              ${resources}/desktop/tidewater-admin.desktop
        DESTINATION share/applications)
install(FILES ${resources}/desktop/tidewater-planner.xml DESTINATION share/mime/packages)
foreach(icon planner admin document)
    set(context apps)
    if(icon STREQUAL document)
        set(context mimetypes)
    endif()
    install(FILES ${resources}/pictures/${icon}-large.svg
            DESTINATION share/icons/hicolor/scalable/${context} RENAME tidewater-${icon}.svg)
endforeach()

# The desktop learns of the data file's type and of the program that opens it from its databases,
# which are made afresh for the prefix. A package's own triggers do that where it is unpacked.
install(CODE [[
    if("$ENV{DESTDIR}" STREQUAL "")
        foreach(refresh "update-mime-database;mime" "update-desktop-database;applications")
            list(GET refresh 0 tool)
            list(GET refresh 1 folder)
            find_program(found_${tool} ${tool})
            if(found_${tool})
                message(STATUS "Refreshing ${CMAKE_INSTALL_PREFIX}/share/${folder}")
                execute_process(COMMAND ${found_${tool}} ${CMAKE_INSTALL_PREFIX}/share/${folder})
            endif()
        endforeach()
    endif()
]])

file(READ ${PROJECT_SOURCE_DIR}/scripts/packages.txt packages)
string(REGEX MATCH "# Running[^\n]*\n([^#]+)" section "${packages}")
string(STRIP "${CMAKE_MATCH_1}" needed)
string(REPLACE "\n" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${needed}")

# The loader reads all of a program's relative relocations at each start. Packed, they take a
# twentieth of the pages; the system's own linker is the one that also marks the program as needing
# a loader that knows the packed form, which the C library has since 2.36.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    foreach(program ${programs})
        target_link_options(${program} PRIVATE -fuse-ld=bfd LINKER:-z,pack-relative-relocs)
    endforeach()
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6 (>= 2.36)")
endif()

# Text falls back to another font of the system for a letter that ours lacks.
string(REGEX MATCH "# Recommended[^\n]*\n([^#]+)" section "${packages}")
string(STRIP "${CMAKE_MATCH_1}" wanted)
string(REPLACE "\n" ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS "${wanted}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidewater-planner)
set(CPACK_PACKAGE_CONTACT "Quillforge <${TIDEWATER_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop address book and calendar")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps contacts, events and to-dos in one file, prints them through layouts of
your own, and exchanges them as vCard, vCalendar, LDIF, XML and delimited text.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
