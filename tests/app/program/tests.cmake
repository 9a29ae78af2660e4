add_dependencies(${target} TidewaterPlanner TidewaterAdmin)

# A restart gives each program one second to end, which a busy machine may not allow.
set(run_alone TRUE)
