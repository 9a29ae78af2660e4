target_link_libraries(${target} PRIVATE model quarry_server)
add_dependencies(${target} Quarry TidewaterZidovirOvr)
add_dependencies(${target} make-sample)
