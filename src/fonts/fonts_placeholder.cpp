namespace fonts {}
