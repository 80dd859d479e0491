// Units of this folder are added here.
