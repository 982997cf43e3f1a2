set(libraries emberkeep-core)
