add_dependencies(${target} TidewaterPlanner TidewaterAdmin)
