// Foundation library: process-wide diagnostics live here.
