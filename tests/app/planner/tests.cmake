target_link_libraries(${target} PRIVATE test_planner quarry_server)
add_dependencies(${target} TidewaterPlanner)
add_dependencies(${target} TidewaterMailer)
