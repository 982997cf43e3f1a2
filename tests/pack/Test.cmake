set(libraries pack)
