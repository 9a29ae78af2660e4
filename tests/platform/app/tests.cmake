# The second process of the roster's tests. It takes the database server's name and signature, so
# that the roster knows how to launch it.
add_executable(test_peer EXCLUDE_FROM_ALL ${folder}/peer/Peer.cpp)
target_link_libraries(test_peer PRIVATE platform_core)
set_target_properties(test_peer PROPERTIES
    OUTPUT_NAME Quarry RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/peer)
add_dependencies(${target} test_peer)
