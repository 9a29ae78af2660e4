add_dependencies(${target} TidewaterMailer)
