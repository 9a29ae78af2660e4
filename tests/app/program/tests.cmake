add_dependencies(${target} TidewaterPlanner)
