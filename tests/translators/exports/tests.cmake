add_dependencies(${target} translate-file)
