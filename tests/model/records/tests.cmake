add_dependencies(${target} Quarry)
