# Without resources of its own, a scene would read the planner's.
file(CREATE_LINK ${PROJECT_BINARY_DIR}/bin/TidewaterAdmin.resources
     ${CMAKE_CURRENT_BINARY_DIR}/${target}.resources SYMBOLIC)
