# The operations on slab documents that stand on the tables alone: slab
# states, the totals recomputed at saving, release and return to reservation.
target_sources(zuv_sales PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Reservas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Recalculo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Liberacao.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CarregadorDocumento.h
)
target_link_libraries(zuv_sales PUBLIC zuv_data kit_db kit_text kit_ui)
