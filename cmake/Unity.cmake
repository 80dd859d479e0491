# Unity build in batches. Every compilation first loads the precompiled
# header (about 170 MB of Qt and standard declarations), which costs about as
# much as compiling a small unit; and the inline Qt code a unit uses is
# compiled again in each unit. A batch of units compiled as one loads the
# header and compiles that code once.
#
# The units of this project keep their helpers in anonymous namespaces
# under the same few names (desenhoDaJanela, kLargura, kHoje, ...), which
# would clash in one batch. Such a name is given a name of its own in each
# unit of the batch: before each unit the batch defines it as a macro that
# appends the unit's own identifier (CMake's UNITY_BUILD_UNIQUE_ID), and
# undefines it after. That is safe only for names the unit keeps to itself,
# so a name is renamed only when it is declared at file scope in two or more
# units of the target and appears in no header: none of the project's
# headers, none under the compiler's and the system's include folders (Qt,
# GoogleTest, the standard library). A name that fails that test (a macro, a
# namespace alias, a test's suite or test name, a name a header also uses)
# keeps its units in different batches, as do names brought in by
# using-declarations.
#
# The names are read from each unit's lines that start a declaration (the
# contents of namespaces are not indented here): constants, functions,
# types, aliases, macros. A unit added later, or a name added to a unit,
# changes the batches and the renamed names at the next configure, which
# every edit of a unit triggers (the batches follow the code, never a list
# kept by hand).
#
# On by default: a clean build (CI's, a new checkout's) loads the
# precompiled header once per batch, not once per unit. A developer who
# rebuilds one unit at a time may turn it off in a build folder
# (-DZUV_UNITY=OFF): a batch recompiles all its units at each edit. A unit
# whose declaration the reading misses can still meet a name of another unit
# of its batch: the compiler says so, and the test command, which builds in
# batches as CI does, shows it first.
option(ZUV_UNITY "Compile the units of each target in batches" ON)
set(ZUV_UNITY_LOTE 16 CACHE STRING "Units per batch of the unity build")
find_program(ZUV_GREP grep)

# The names a unit declares at file scope (into saida; a namespace alias as
# "name=target", a type alias as "name==type", so that two units that give a
# name the same meaning may share a batch), the names it brings in by
# using-declarations (trazidos), the namespaces of its file-scope
# using-directives (diretiva, sorted), its macros (macros) and the words of
# its test declarations (testes: a suite's and a test's names become texts
# the tests are known by, so they are never renamed).
function(_zuv_nomes_da_unidade arquivo saida trazidos diretiva macros testes)
  file(STRINGS "${arquivo}" linhas REGEX "^[A-Za-z_#:]|TEST|Q_DECLARE_METATYPE")
  set(nomes)
  set(usados)
  set(dirs)
  set(defs)
  set(palavras)
  foreach(linha IN LISTS linhas)
    if(linha MATCHES "(TEST[A-Z_]*|INSTANTIATE_TEST_SUITE_P|Q_DECLARE_METATYPE) *\\(([^)]*)")
      string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" ids "${CMAKE_MATCH_2}")
      list(APPEND palavras ${ids})
    endif()
    if(NOT linha MATCHES "^[A-Za-z_#:]")
      continue()
    endif()
    if(linha MATCHES "^using namespace +([A-Za-z0-9_:]+)")
      list(APPEND dirs "${CMAKE_MATCH_1}")
    elseif(linha MATCHES "^namespace +([A-Za-z_][A-Za-z0-9_]*) *= *([A-Za-z0-9_:]+)")
      list(APPEND nomes "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
    elseif(linha MATCHES "^(namespace|return|public|private|protected|template|TEST|Q_)")
      continue()
    elseif(linha MATCHES "^#define +([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND nomes "${CMAKE_MATCH_1}")
      list(APPEND defs "${CMAKE_MATCH_1}")
    elseif(linha MATCHES "^#")
      continue()
    elseif(linha MATCHES "^(struct|class|union|enum class|enum struct|enum) +([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND nomes "${CMAKE_MATCH_2}")
    elseif(linha MATCHES "^using +([A-Za-z_][A-Za-z0-9_]*) *= *([^;]*)")
      # The name is kept before the REPLACE below clears CMAKE_MATCH_1.
      set(apelido "${CMAKE_MATCH_1}")
      string(REGEX REPLACE " " "" tipo "${CMAKE_MATCH_2}")
      list(APPEND nomes "${apelido}==${tipo}")
    elseif(linha MATCHES "^using +[A-Za-z_:]*::([A-Za-z_][A-Za-z0-9_]*) *;")
      # A name brought in stays visible to the units after it in the batch.
      list(APPEND usados "${CMAKE_MATCH_1}")
    elseif(linha MATCHES "^[^(=]*[A-Za-z0-9_>]::~?[A-Za-z_][A-Za-z0-9_]* *\\(")
      # A member defined outside its class: no new name at file scope.
      continue()
    elseif(linha MATCHES "[ *&]([A-Za-z_][A-Za-z0-9_]*) *[(=[{;]")
      list(APPEND nomes "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES nomes)
  list(REMOVE_DUPLICATES usados)
  list(REMOVE_DUPLICATES dirs)
  list(SORT dirs)
  string(REPLACE ";" "," dirs "${dirs}")
  set(${saida} "${nomes}" PARENT_SCOPE)
  set(${trazidos} "${usados}" PARENT_SCOPE)
  set(${diretiva} "${dirs}" PARENT_SCOPE)
  set(${macros} "${defs}" PARENT_SCOPE)
  set(${testes} "${palavras}" PARENT_SCOPE)
endfunction()

# The names declared by the project's headers a file includes directly
# (quoted includes found beside it or below src/, tests/ or the project's
# folder), each header read once per configure.
function(_zuv_nomes_dos_incluidos arquivo saida)
  file(STRINGS "${arquivo}" inclusoes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  cmake_path(GET arquivo PARENT_PATH pasta)
  set(todos)
  foreach(linha IN LISTS inclusoes)
    if(NOT linha MATCHES "include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(nome "${CMAKE_MATCH_1}")
    foreach(base IN ITEMS "${pasta}" "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}")
      cmake_path(APPEND base "${nome}" OUTPUT_VARIABLE cab)
      cmake_path(NORMAL_PATH cab)
      if(EXISTS "${cab}" AND NOT IS_DIRECTORY "${cab}")
        get_property(lidos GLOBAL PROPERTY "ZUV_NOMES_CAB:${cab}" SET)
        if(NOT lidos)
          _zuv_nomes_da_unidade("${cab}" nomes_c usados_c diretiva_c defs_c palavras_c)
          list(TRANSFORM nomes_c REPLACE "=.*" "")
          set_property(GLOBAL PROPERTY "ZUV_NOMES_CAB:${cab}" "${nomes_c}")
        endif()
        get_property(nomes_c GLOBAL PROPERTY "ZUV_NOMES_CAB:${cab}")
        list(APPEND todos ${nomes_c})
        break()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES todos)
  set(${saida} "${todos}" PARENT_SCOPE)
endfunction()

# The words of lista that appear as a whole word in some file below the
# folders (only files named by the patterns, e.g. --include=*.h).
function(_zuv_palavras_em lista saida)
  set(encontradas)
  if(lista AND ZUV_GREP)
    string(REPLACE ";" "\n" texto "${lista}")
    file(WRITE "${CMAKE_BINARY_DIR}/zuv_unity_nomes.txt" "${texto}\n")
    execute_process(COMMAND ${ZUV_GREP} -rhowF -f "${CMAKE_BINARY_DIR}/zuv_unity_nomes.txt" ${ARGN}
                    OUTPUT_VARIABLE saida_grep ERROR_QUIET)
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*" encontradas "${saida_grep}")
    list(REMOVE_DUPLICATES encontradas)
  elseif(lista)
    # Without grep nothing can be shown safe to rename.
    set(encontradas "${lista}")
  endif()
  set(${saida} "${encontradas}" PARENT_SCOPE)
endfunction()

# The names that may be renamed in a batch, out of the candidates: those no
# header uses. What the system's headers hold is kept between configures
# (they change only with the installed packages).
function(_zuv_renomeaveis candidatos saida)
  set(desconhecidos)
  foreach(nome IN LISTS candidatos)
    if(NOT nome IN_LIST ZUV_UNITY_LIVRES_NO_SISTEMA AND NOT nome IN_LIST ZUV_UNITY_NO_SISTEMA)
      list(APPEND desconhecidos "${nome}")
    endif()
  endforeach()
  if(desconhecidos)
    set(pastas)
    foreach(pasta IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
      if(IS_DIRECTORY "${pasta}")
        list(APPEND pastas "${pasta}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES pastas)
    _zuv_palavras_em("${desconhecidos}" no_sistema ${pastas})
    set(livres "${ZUV_UNITY_LIVRES_NO_SISTEMA}")
    set(ocupados "${ZUV_UNITY_NO_SISTEMA}")
    foreach(nome IN LISTS desconhecidos)
      if(nome IN_LIST no_sistema)
        list(APPEND ocupados "${nome}")
      else()
        list(APPEND livres "${nome}")
      endif()
    endforeach()
    set(ZUV_UNITY_LIVRES_NO_SISTEMA "${livres}" CACHE INTERNAL "")
    set(ZUV_UNITY_NO_SISTEMA "${ocupados}" CACHE INTERNAL "")
  endif()
  _zuv_palavras_em("${candidatos}" nos_cabecalhos
    --include=*.h --include=*.hpp
    "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/bench" "${CMAKE_SOURCE_DIR}/tools")
  set(resultado)
  foreach(nome IN LISTS candidatos)
    if(NOT nome IN_LIST nos_cabecalhos AND NOT nome IN_LIST ZUV_UNITY_NO_SISTEMA)
      list(APPEND resultado "${nome}")
    endif()
  endforeach()
  set(${saida} "${resultado}" PARENT_SCOPE)
endfunction()

# Whether some word of nomes is in lista (TRUE or FALSE into saida).
function(_zuv_se_cruzam nomes lista saida)
  set(cruzam FALSE)
  foreach(nome IN LISTS nomes)
    if(NOT nome STREQUAL "" AND nome IN_LIST lista)
      set(cruzam TRUE)
      break()
    endif()
  endforeach()
  set(${saida} ${cruzam} PARENT_SCOPE)
endfunction()

# zuv_unity(target): the target's units are compiled in batches of at most
# ZUV_UNITY_LOTE units whose names do not clash once renamed.
function(zuv_unity target)
  if(NOT ZUV_UNITY)
    return()
  endif()
  get_target_property(fontes ${target} SOURCES)
  get_target_property(pasta ${target} SOURCE_DIR)
  # First: what each unit declares, and how many units declare each name.
  set(unidades)
  set(vistos)
  set(contados)
  set(proibidos)
  set(n 0)
  foreach(fonte IN LISTS fontes)
    if(NOT fonte MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH fonte BASE_DIRECTORY "${pasta}" OUTPUT_VARIABLE arquivo)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${arquivo}")
    _zuv_nomes_da_unidade("${arquivo}" nomes usados diretiva defs palavras)
    # The unit's own header declares its types: two units whose headers
    # give one name to different types are kept apart too.
    cmake_path(REPLACE_EXTENSION arquivo LAST_ONLY ".h" OUTPUT_VARIABLE cabecalho)
    if(EXISTS "${cabecalho}")
      _zuv_nomes_da_unidade("${cabecalho}" nomes_h usados_h diretiva_h defs_h palavras_h)
      list(APPEND nomes ${nomes_h})
      list(APPEND defs ${defs_h})
      list(REMOVE_DUPLICATES nomes)
    endif()
    # What the headers it includes declare: a name one unit declares that
    # the headers another unit includes declare too keeps the two apart
    # (the unit's own declaration may shadow the header's, or be a second
    # one of it).
    _zuv_nomes_dos_incluidos("${arquivo}" incluidos)
    if(EXISTS "${cabecalho}")
      _zuv_nomes_dos_incluidos("${cabecalho}" incluidos_h)
      list(APPEND incluidos ${incluidos_h})
    endif()
    set(incluidos_u${n} "${incluidos}")
    set(arquivo_${n} "${arquivo}")
    set(nomes_u${n} "${nomes}")
    set(usados_u${n} "${usados}")
    set(diretiva_u${n} "${diretiva}")
    list(APPEND unidades ${n})
    list(APPEND proibidos ${defs} ${palavras})
    foreach(nome IN LISTS nomes)
      if(NOT nome MATCHES "=")
        if(nome IN_LIST vistos)
          list(APPEND contados "${nome}")
        else()
          list(APPEND vistos "${nome}")
        endif()
      endif()
    endforeach()
    math(EXPR n "${n} + 1")
  endforeach()
  list(REMOVE_DUPLICATES contados)
  set(candidatos)
  foreach(nome IN LISTS contados)
    if(NOT nome IN_LIST proibidos)
      list(APPEND candidatos "${nome}")
    endif()
  endforeach()
  _zuv_renomeaveis("${candidatos}" renomeados)

  # Each unit's names that stay as they are; of those, the ones no header
  # it includes declares (its own, which may shadow a header another unit
  # includes); and the names its headers declare that some unit of the
  # target declares as its own too.
  set(fixos_todos)
  foreach(u IN LISTS unidades)
    set(fixos_u${u})
    set(proprios_u${u})
    set(apelidos_u${u})
    foreach(nome IN LISTS nomes_u${u})
      if(nome MATCHES "^([A-Za-z0-9_]+)=")
        list(APPEND apelidos_u${u} "${nome}")
      elseif(NOT nome IN_LIST renomeados)
        list(APPEND fixos_u${u} "${nome}")
        if(NOT nome IN_LIST incluidos_u${u})
          list(APPEND proprios_u${u} "${nome}")
        endif()
      endif()
    endforeach()
    list(APPEND fixos_todos ${proprios_u${u}})
  endforeach()
  list(REMOVE_DUPLICATES fixos_todos)
  foreach(u IN LISTS unidades)
    set(cabs_u${u})
    foreach(nome IN LISTS incluidos_u${u})
      if(nome IN_LIST fixos_todos)
        list(APPEND cabs_u${u} "${nome}")
      endif()
    endforeach()
  endforeach()

  # Then: each unit joins the first batch with room where none of its names
  # that are not renamed meets a name of the batch or of the batch's headers.
  set(lotes 0)
  set(primeiras)
  set(ultimas)
  foreach(u IN LISTS unidades)
    set(fixos "${fixos_u${u}}")
    set(apelidos "${apelidos_u${u}}")
    set(cabs "${cabs_u${u}}")
    set(proprios "${proprios_u${u}}")
    set(diretiva "${diretiva_u${u}}")
    set(escolhido -1)
    set(i 0)
    while(i LESS lotes)
      set(livre FALSE)
      if(tamanho_${i} LESS ZUV_UNITY_LOTE
         AND (diretiva STREQUAL "" OR diretiva_${i} STREQUAL "" OR diretiva STREQUAL diretiva_${i}))
        # A name of the unit that stays as it is meets the batch's names or
        # the names the batch's headers declare, or the other way round.
        _zuv_se_cruzam("${fixos};${usados_u${u}}" "${fixos_${i}};${bases_${i}}" c1)
        _zuv_se_cruzam("${proprios}" "${cabs_${i}}" c2)
        _zuv_se_cruzam("${cabs}" "${proprios_${i}}" c3)
        _zuv_se_cruzam("${fixos}" "${usados_${i}}" c4)
        if(c1 OR c2 OR c3 OR c4)
          set(livre FALSE)
        else()
          set(livre TRUE)
        endif()
        if(livre)
          foreach(apelido IN LISTS apelidos)
            string(REGEX REPLACE "=.*" "" base "${apelido}")
            if(base IN_LIST fixos_${i} OR base IN_LIST usados_${i}
               OR (base IN_LIST bases_${i} AND NOT apelido IN_LIST apelidos_${i}))
              set(livre FALSE)
              break()
            endif()
          endforeach()
        endif()
      endif()
      if(livre)
        set(escolhido ${i})
        break()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    if(escolhido EQUAL -1)
      set(escolhido ${lotes})
      set(tamanho_${escolhido} 0)
      set(fixos_${escolhido})
      set(usados_${escolhido})
      set(apelidos_${escolhido})
      set(bases_${escolhido})
      set(cabs_${escolhido})
      set(proprios_${escolhido})
      set(diretiva_${escolhido} "")
      math(EXPR lotes "${lotes} + 1")
    endif()
    math(EXPR tamanho_${escolhido} "${tamanho_${escolhido}} + 1")
    list(APPEND fixos_${escolhido} ${fixos})
    list(APPEND usados_${escolhido} ${usados_u${u}})
    list(APPEND apelidos_${escolhido} ${apelidos})
    list(APPEND cabs_${escolhido} ${cabs})
    list(APPEND proprios_${escolhido} ${proprios})
    foreach(apelido IN LISTS apelidos)
      string(REGEX REPLACE "=.*" "" base "${apelido}")
      list(APPEND bases_${escolhido} "${base}")
    endforeach()
    if(NOT diretiva STREQUAL "")
      # A using-directive stays in force for the rest of the batch: such
      # units come after the others, and share a batch only with units
      # that name the same namespaces.
      set(diretiva_${escolhido} "${diretiva}")
      list(APPEND ultimas "${arquivo_${u}}")
    else()
      list(APPEND primeiras "${arquivo_${u}}")
    endif()
    set_property(SOURCE "${arquivo_${u}}" DIRECTORY "${pasta}" PROPERTY UNITY_GROUP "lote${escolhido}")
  endforeach()
  set(outras)
  foreach(fonte IN LISTS fontes)
    if(NOT fonte MATCHES "\\.cpp$")
      list(APPEND outras "${fonte}")
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${primeiras} ${ultimas} ${outras})

  # Each renamed name becomes name_<the unit's identifier> inside its unit.
  set(antes "#define ZUV_UNIDADE_JUNTA2(a, b) a##_##b\n#define ZUV_UNIDADE_JUNTA(a, b) ZUV_UNIDADE_JUNTA2(a, b)")
  set(depois "")
  foreach(nome IN LISTS renomeados)
    string(APPEND antes "\n#define ${nome} ZUV_UNIDADE_JUNTA(${nome}, ZUV_UNIDADE)")
    string(APPEND depois "#undef ${nome}\n")
  endforeach()
  # A test's fixture in an anonymous namespace of a unit the batch includes
  # draws a warning per test that means nothing for a batch.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
    UNITY_BUILD_UNIQUE_ID ZUV_UNIDADE
    UNITY_BUILD_CODE_BEFORE_INCLUDE "${antes}"
    UNITY_BUILD_CODE_AFTER_INCLUDE "${depois}")
endfunction()

# zuv_unity_em_tudo(): zuv_unity for every library and program of the
# project, called once after all folders are read.
function(zuv_unity_em_tudo)
  _zuv_unity_na_pasta("${CMAKE_SOURCE_DIR}")
endfunction()

# A target none of whose headers holds a Qt meta-object still gets the
# meta-object step's compilation unit, empty: it should not pay for loading
# the precompiled header. (The step reads the header beside each unit and
# the headers the target lists.)
function(_zuv_moc_vazio_sem_pch target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(fontes ${target} SOURCES)
  get_target_property(pasta ${target} SOURCE_DIR)
  get_target_property(saida ${target} BINARY_DIR)
  foreach(fonte IN LISTS fontes)
    cmake_path(ABSOLUTE_PATH fonte BASE_DIRECTORY "${pasta}" OUTPUT_VARIABLE arquivo)
    cmake_path(REPLACE_EXTENSION arquivo LAST_ONLY ".h" OUTPUT_VARIABLE cabecalho)
    if(EXISTS "${cabecalho}")
      file(STRINGS "${cabecalho}" objetos REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(objetos)
        return()
      endif()
    endif()
  endforeach()
  set_property(SOURCE "${saida}/${target}_autogen/mocs_compilation.cpp" DIRECTORY "${pasta}"
               PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()

function(_zuv_unity_na_pasta pasta)
  get_property(alvos DIRECTORY "${pasta}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(alvo IN LISTS alvos)
    get_target_property(tipo ${alvo} TYPE)
    if(tipo MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      zuv_unity(${alvo})
      _zuv_moc_vazio_sem_pch(${alvo})
      zuv_moc_leve(${alvo})
    endif()
  endforeach()
  get_property(subpastas DIRECTORY "${pasta}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subpastas)
    _zuv_unity_na_pasta("${sub}")
  endforeach()
endfunction()
